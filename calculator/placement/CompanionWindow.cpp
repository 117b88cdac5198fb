// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/placement/CompanionWindow.h"

#include "calculator/placement/NoMinimise.h"

#include <QCoreApplication>
#include <QEvent>
#include <QShortcut>
#include <QTimer>

namespace quorvane {

// Whether the program is ending. The Quit event that starts the end reaches
// only the application, so one watcher on it, shared by every companion
// window, sees it; it is the application's child and goes with it.
class ProgramEnd : public QObject {
public:
    static ProgramEnd *ofApplication()
    {
        QCoreApplication *application = QCoreApplication::instance();
        const QString name = QStringLiteral("companionWindowsProgramEnd");
        if (auto *watcher = application->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
            return static_cast<ProgramEnd *>(watcher);
        auto *watcher = new ProgramEnd(application);
        watcher->setObjectName(name);
        application->installEventFilter(watcher);
        return watcher;
    }

    bool ending() const { return m_ending; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Quit && watched == parent()) {
            // Ending the program asks every shown window to close first: a
            // companion window must not turn that into a hide and keep the
            // program running.
            m_ending = true;
            // Should something else stop the ending, closing means hiding again.
            QTimer::singleShot(0, this, [this] { m_ending = false; });
        }
        return false;
    }

private:
    using QObject::QObject;
    bool m_ending = false;
};

CompanionWindow::CompanionWindow(QWidget *window, std::function<void()> beforeHiding)
    : QObject(window)
    , m_window(window)
    , m_beforeHiding(std::move(beforeHiding))
{
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated, window, &QWidget::close);
    m_programEnd = ProgramEnd::ofApplication();
    window->installEventFilter(this);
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
    if (event->type() != QEvent::Close || watched != m_window || m_programEnd->ending())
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
