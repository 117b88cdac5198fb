// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace quorvane {

class ProgramEnd;

// The steps that a window shown in the main window's stead (About, Help)
// shares with the other: it is opened from the main window, which is hidden
// while it is open, and closing it, by its close box, by the window manager or
// by Escape, only hides it and shows the main window again. The window itself
// is made once and kept for the next opening.
//
// Each window still places itself before opening, by its own rule.
class CompanionWindow : public QObject {
    Q_OBJECT
public:
    // A fixed single border with a caption, the system menu and a close box,
    // and neither minimise nor maximise (the window manager may still offer
    // them: see offerNoMinimise).
    static constexpr Qt::WindowFlags Flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

    // Watches `window` (made with Flags): Escape closes it as its close box
    // does, the window manager offers no minimise, and a close while the
    // program ends goes through rather than keeping the program running with
    // the window hidden. `beforeHiding` is the window's own step of a
    // closing, taken after the close is cancelled and before the window is
    // hidden.
    CompanionWindow(QWidget *window, std::function<void()> beforeHiding);

    // The opening, once the window is placed: takes the main window's icon,
    // hides the main window and shows this one, not modal, in front and with
    // the focus.
    void openFrom(QWidget *mainWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *const m_window;
    const std::function<void()> m_beforeHiding;
    QPointer<QWidget> m_mainWindow;
    const ProgramEnd *m_programEnd = nullptr;
};

} // namespace quorvane
