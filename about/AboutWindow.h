// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about/CreditsScrollerState.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

class QTimer;

namespace quorvane {

class CompanionWindow;
class HeldOuterSize;
class PicturePanel;

// The About window: the credits rise over a picture of clouds. It is made
// once, on the first opening, and afterwards only hidden and shown. The
// credits move on while it is hidden, as if its timer ran on: the steps that
// fell due meanwhile are taken at once when it shows again, so that the
// hidden window never wakes the program.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // Places the window 600 twips right of and below the main window's
    // corner (moved just enough to lie wholly within the available area of
    // the main window's screen), takes its icon, hides it and shows this
    // window with the credits.
    void openFrom(QWidget *mainWindow);

    // Makes the credits the scroller's text.
    void advanceScroll();
    // The credits: 25 lines joined and ended by CR LF, the last one empty.
    static QString creditsText();

    // One tick of scrollTimer: sets the scroller up once the panel is on
    // screen, then steps it when more than 60 ms have passed since the last
    // step, and, while the window is shown, sets the timer for the next step.
    void scrollTick();

    // Milliseconds from a monotonic clock; tests and benchmarks may set their own.
    void setClock(std::function<qint64()> clock);

    PicturePanel *const creditsPanel; // the clouds picture that the credits rise over
    QTimer *const scrollTimer;        // paces the steps of the credits

    // The panel's inner area in pixels, as the scroller was set up with.
    const PixelRect &scrollRect() const { return ScrollRect; }
    // The clock's milliseconds at the last step or the set-up; 0 before it.
    qint64 lastTick() const { return LastTick; }
    bool scrollerSetUp() const { return m_scrollerSetUp; }

    // The outer size that the window keeps, frame included.
    static QSize outerSizeFor(const QWidget *widget);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Takes the steps that fell due since the last one, one every 61 ms.
    void catchUpSteps();
    void startTimerForNextStep();
    qint16 stepTwips() const;
    // The panel's inner area in pixels.
    PixelRect innerRect() const;

    PixelRect ScrollRect; // see scrollRect() and lastTick()
    qint64 LastTick = 0;
    bool m_scrollerSetUp = false;
    QElapsedTimer m_monotonic;
    std::function<qint64()> m_clock;
    CompanionWindow *m_companion = nullptr;
    HeldOuterSize *m_outerSize = nullptr;
};

} // namespace quorvane
