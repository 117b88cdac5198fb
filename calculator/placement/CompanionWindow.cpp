// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/placement/CompanionWindow.h"

#include "calculator/placement/NoMinimise.h"

#include <QCoreApplication>
#include <QEvent>
#include <QShortcut>
#include <QTimer>

namespace quorvane {

CompanionWindow::CompanionWindow(QWidget *window, std::function<void()> beforeHiding)
    : QObject(window)
    , m_window(window)
    , m_beforeHiding(std::move(beforeHiding))
{
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated, window, &QWidget::close);
    // On the application, as the Quit event that starts the program's end
    // reaches only the application; the window's own events pass here too.
    QCoreApplication::instance()->installEventFilter(this);
    offerNoMinimise(window);
}

void CompanionWindow::openFrom(QWidget *mainWindow)
{
    m_mainWindow = mainWindow;
    if (mainWindow) {
        m_window->setWindowIcon(mainWindow->windowIcon());
        mainWindow->hide();
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool CompanionWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        // Ending the program asks every shown window to close first: this
        // one must not turn that into a hide and keep the program running.
        m_programEnding = true;
        // Should something else stop the ending, closing means hiding again.
        QTimer::singleShot(0, this, [this] { m_programEnding = false; });
        return false;
    }
    if (event->type() != QEvent::Close || watched != m_window || m_programEnding)
        return false;
    // The window and all it holds stay for the next opening.
    event->ignore();
    if (m_beforeHiding)
        m_beforeHiding();
    m_window->hide();
    if (m_mainWindow)
        m_mainWindow->show();
    return true;
}

} // namespace quorvane
