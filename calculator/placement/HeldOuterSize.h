// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

namespace quorvane {

// Holds a top-level window's outer size, frame included, whatever the user or
// the window manager does: at every resize, move and show of the window its
// client area is brought to the outer size less the frame, height first, then
// width. A window manager tells the frame late, often with a move, so the
// size is judged again then.
//
// A fixed window also has its minimum and maximum at that size, so the window
// manager offers no resizing. A sizable window may be minimised, maximised or
// made full-screen, and is left alone then; it springs back when restored.
class HeldOuterSize : public QObject {
    Q_OBJECT
public:
    enum class Border { Fixed, Sizable };

    HeldOuterSize(QWidget *window, Border border, QSize outer);

    QSize outerSize() const { return m_outer; }
    // Holds another outer size from now on, at once.
    void setOuterSize(QSize outer);

    // The frame around the window as Qt knows it now; where it knows none
    // after the window has been shown, as before the window manager tells
    // it again after a hide, the frame last told while the window was shown.
    QMargins frame() const;
    // frame(), asking the window manager for the frame it will draw where
    // nothing is known yet, before the window's first showing: a window
    // placed by it maps at its final place.
    QMargins frameBeforeShowing();
    // frame() in the screen's pixels (see clientSize).
    QMarginsF frameInScreenPixels() const;
    // The client size that makes the outer size with frame(). On a screen
    // whose pixels are not the program's (QT_SCALE_FACTOR=2, say), Qt rounds
    // each side of the frame to the program's pixels on its own: the client
    // size is taken from the frame in the screen's pixels, so that the outer
    // size is exact where the frame allows it, and within one of the
    // screen's pixels where it does not (an odd frame at a scale of 2).
    QSize clientSize() const;

    // Brings the window to its held size now.
    void hold();

    // Runs before each hold with the frame that it holds by, so the window
    // may choose another outer size for that frame (see setOuterSize).
    void setFrameCheck(std::function<void(QMargins frame)> check) { m_frameCheck = std::move(check); }

    // For a sizable window restored from maximised or full-screen: the frame
    // Qt knows is still the enlarged window's, and the window manager tells
    // the normal frame some time later with no event of its own. Until then
    // the size is not judged.
    void awaitNormalFrame();

    // Whether the window stands on the screen in its normal state at its held
    // size, with the frame the window manager has told for it.
    bool standsAtHeldSize() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool frameKnown();
    // hold(), then notes the frame if the window stands at its held size.
    void holdAndNote();
    void askFrameBeforeMapping();
    // frame() in the screen's pixels, as the window manager told it where
    // that rounds to frame(); else frame() scaled by `ratio`.
    QMarginsF deviceFrame(qreal ratio) const;

    QWidget *const m_window;
    const Border m_border;
    QSize m_outer;
    std::function<void(QMargins)> m_frameCheck;
    // The frame last told while the window was shown.
    std::optional<QMargins> m_toldFrame;
    // The same in the screen's pixels, where they are not the program's.
    std::optional<QMargins> m_toldDeviceFrame;
    // The frame while the window last stood at its held size in its normal
    // state, and the enlarged window's frame, while it may still be reported
    // after a restore.
    QMargins m_normalFrame;
    std::optional<QMargins> m_enlargedFrame;
};

} // namespace quorvane
