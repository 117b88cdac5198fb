// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace quorvane {

// The look of every window of the program, set once: the Fusion style, with
// coloured buttons showing their face colours flat (ButtonFaceStyle), and a
// Greek-capable sans serif at the size of a classic dialog font.
void applyApplicationLook(QApplication &app);

} // namespace quorvane
