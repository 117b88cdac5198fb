// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/DeadKeyShortcuts.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QInputMethod>

#include <xcb/xcb.h>

namespace quorvane {

void dropDeadKeyBeforeShortcut(const QByteArray &eventType, const void *message)
{
    // Only X11 events coming through xcb are looked at; on other platforms the press is left to Qt
    // as it is.
    if (eventType != "xcb_generic_event_t")
        return;
    // create() returns null when Fusion is not available, and the platform's default style then
    // stays, without the flat face colours.
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit of response_type marks an event sent by another client; masking it off lets such
    // key presses count too.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return;
    const auto *press = static_cast<const xcb_key_press_event_t *>(message);
    // Mod1 is where X11 usually puts Alt; resetting the input method drops the waiting dead key
    // before Qt handles this press.
    if (press->state & (XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1))
        QGuiApplication::inputMethod()->reset();
}

} // namespace quorvane
