// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/placement/HeldOuterSize.h"

#include "calculator/placement/WindowFrame.h"
#include "calculator/placement/X11Window.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

namespace quorvane {

namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

// A frame in the screen's pixels as Qt gives it in the program's: each side
// rounded on its own.
QMargins inProgramPixels(QMargins device, qreal ratio)
{
    const auto logical = [ratio](int pixels) { return int(std::lround(pixels / ratio)); };
    return QMargins(logical(device.left()), logical(device.top()), logical(device.right()), logical(device.bottom()));
}

} // namespace

HeldOuterSize::HeldOuterSize(QWidget *window, Border border, QSize outer)
    : QObject(window)
    , m_window(window)
    , m_border(border)
    , m_outer(outer)
{
    window->installEventFilter(this);
}

void HeldOuterSize::setOuterSize(QSize outer)
{
    m_outer = outer;
    hold();
}

QMargins HeldOuterSize::frame() const
{
    const QMargins told = frameMarginsOf(m_window);
    return told.isNull() && m_toldFrame ? *m_toldFrame : told;
}

bool HeldOuterSize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
        // A window manager may move and enlarge a sizable window before it
        // tells the maximised state: judged at once, the window would be
        // brought back and the manager give the maximise up. Judged after
        // the events already come in, the state is known.
        if (m_border == Border::Sizable && event->spontaneous())
            QMetaObject::invokeMethod(this, &HeldOuterSize::holdAndNote, Qt::QueuedConnection);
        else
            holdAndNote();
        break;
    case QEvent::Show:
        // Before the first mapping (Qt sends the show event first): the
        // window manager tells the frame it will draw, so the window maps at
        // its final size and place, not at a first guess without a frame.
        if (!m_toldFrame && frameMarginsOf(m_window).isNull())
            askFrameBeforeMapping();
        hold();
        break;
    default:
        break;
    }
    return false;
}

void HeldOuterSize::holdAndNote()
{
    hold();
    if (standsAtHeldSize())
        m_normalFrame = frameMarginsOf(m_window);
}

void HeldOuterSize::hold()
{
    const QMargins told = frameMarginsOf(m_window);
    if (m_window->isVisible() && !told.isNull()) {
        m_toldFrame = told;
        if (m_window->devicePixelRatioF() != 1 && m_window->internalWinId())
            if (const auto device = x11::frameExtents(x11::Window(m_window->internalWinId()));
                device && !device->isNull())
                m_toldDeviceFrame = device;
    }
    if (m_frameCheck)
        m_frameCheck(frame());
    if (m_border == Border::Sizable && (m_window->windowState() & (Qt::WindowMinimized | Enlarged)))
        return;
    if (!frameKnown())
        return;
    const QSize client = clientSize();
    if (!client.isValid() || client.isEmpty())
        return;
    if (m_border == Border::Fixed) {
        if (m_window->height() != client.height() || m_window->minimumHeight() != client.height()
            || m_window->maximumHeight() != client.height())
            m_window->setFixedHeight(client.height());
        if (m_window->width() != client.width() || m_window->minimumWidth() != client.width()
            || m_window->maximumWidth() != client.width())
            m_window->setFixedWidth(client.width());
    } else {
        if (m_window->height() != client.height())
            m_window->resize(m_window->width(), client.height());
        if (m_window->width() != client.width())
            m_window->resize(client.width(), client.height());
    }
}

QSize HeldOuterSize::clientSize() const
{
    const qreal ratio = m_window->devicePixelRatioF();
    if (ratio == 1)
        return m_outer.shrunkBy(frame());
    const QMarginsF device = deviceFrame(ratio);
    // The nearest size in the program's pixels, the smaller one where two are
    // as near.
    const auto logical
        = [ratio](qreal outer, qreal frame) { return int(std::ceil((outer * ratio - frame) / ratio - 0.5)); };
    return QSize(logical(m_outer.width(), device.left() + device.right()),
                 logical(m_outer.height(), device.top() + device.bottom()));
}

QMarginsF HeldOuterSize::frameInScreenPixels() const
{
    return deviceFrame(m_window->devicePixelRatioF());
}

QMarginsF HeldOuterSize::deviceFrame(qreal ratio) const
{
    const QMargins logical = frame();
    // The window manager takes its word back when the window is hidden (it
    // tells no frame, or a frame of nothing): the frame last told serves
    // until it tells one again.
    std::optional<QMargins> told;
    if (m_window->internalWinId())
        told = x11::frameExtents(x11::Window(m_window->internalWinId()));
    if (!told || told->isNull())
        told = m_toldDeviceFrame;
    if (told && inProgramPixels(*told, ratio) == logical)
        return QMarginsF(*told);
    return QMarginsF(logical) * ratio;
}

QMargins HeldOuterSize::frameBeforeShowing()
{
    if (!m_toldFrame && frameMarginsOf(m_window).isNull() && !m_window->isVisible()) {
        m_window->winId();
        askFrameBeforeMapping();
    }
    return frame();
}

void HeldOuterSize::askFrameBeforeMapping()
{
    if (!m_window->internalWinId())
        return;
    // The window manager answers for the window as it stands: a fixed window
    // is made fixed first, as a frame for a window that cannot be resized
    // may differ (openbox draws it no grip along its bottom edge).
    if (m_border == Border::Fixed)
        hold();
    const QMargins device = x11::frameExtentsBeforeMapping(x11::Window(m_window->internalWinId()));
    if (device.isNull())
        return;
    m_toldDeviceFrame = device;
    m_toldFrame = inProgramPixels(device, m_window->devicePixelRatioF());
}

void HeldOuterSize::awaitNormalFrame()
{
    m_enlargedFrame = frameMarginsOf(m_window);
}

bool HeldOuterSize::frameKnown()
{
    if (!m_enlargedFrame)
        return true;
    const QMargins told = frameMarginsOf(m_window);
    if (told == *m_enlargedFrame && told != m_normalFrame)
        return false;
    m_enlargedFrame.reset();
    return true;
}

bool HeldOuterSize::standsAtHeldSize() const
{
    const QMargins told = frameMarginsOf(m_window);
    const bool stale = m_enlargedFrame && told == *m_enlargedFrame && told != m_normalFrame;
    return m_window->isVisible() && m_window->windowState() == Qt::WindowNoState && !stale && told == frame()
        && m_window->size() == clientSize();
}

} // namespace quorvane
