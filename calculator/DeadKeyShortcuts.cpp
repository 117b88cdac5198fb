// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/DeadKeyShortcuts.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>

#include <xcb/xcb.h>

namespace quorvane {

namespace {

class DeadKeyFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        // X11 hands the key press to the compose step before Qt makes a key
        // event of it; this sees it first.
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
            return false;
        const auto *press = static_cast<const xcb_key_press_event_t *>(message);
        if (press->state & (XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1))
            QGuiApplication::inputMethod()->reset();
        return false;
    }
};

} // namespace

void keepShortcutsAfterDeadKeys()
{
    static DeadKeyFilter *filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new DeadKeyFilter;
    QCoreApplication::instance()->installNativeEventFilter(filter);
}

} // namespace quorvane
