// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QByteArray;

namespace quorvane {

// After a dead key (the Greek tonos, say) the platform's compose step takes
// the next key press to build an accented letter, so Alt+α would type "ά"
// and no shortcut would see it. A press with Ctrl or Alt held is no typing:
// the waiting dead key is dropped before the press is handled, so the press
// reaches the shortcuts as it does without the dead key. Called from the
// nativeEvent() of each window with such shortcuts, which sees the window's
// X11 key press before the compose step does.
void dropDeadKeyBeforeShortcut(const QByteArray &eventType, const void *message);

} // namespace quorvane
