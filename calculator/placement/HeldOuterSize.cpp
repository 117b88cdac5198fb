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
    if (m_window->isVisible() && !told.isNull())
        m_toldFrame = told;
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
    const QMargins device = x11::frameExtentsBeforeMapping(x11::Window(m_window->internalWinId()));
    if (device.isNull())
        return;
    const qreal ratio = m_window->devicePixelRatioF();
    const auto logical = [ratio](int pixels) { return int(std::lround(pixels / ratio)); };
    m_toldFrame
        = QMargins(logical(device.left()), logical(device.top()), logical(device.right()), logical(device.bottom()));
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
