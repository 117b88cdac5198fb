// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace quorvane {

// Copies the pixels of `from` in `source` to `destination` at `at`, one to one
// without stretching, leaving out every pixel whose colour (alpha ignored) is
// `transparent`. Pixels falling outside either image are skipped.
void transparentCopy(QImage &destination, QPoint at, const QImage &source, const QRect &from, QRgb transparent);

} // namespace quorvane
