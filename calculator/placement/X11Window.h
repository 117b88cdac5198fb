// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The few X11 window properties and requests that Qt leaves out, for windows
// of this program on an X11 display. Every function does nothing (or returns
// nothing) where the program does not run on X11.
namespace quorvane::x11 {

using Atom = std::uint32_t;
using Window = std::uint32_t;

bool available();
Atom atom(const char *name);

// An ATOM list property of a window.
std::vector<Atom> atomsOf(Window window, Atom property);
void setAtoms(Window window, Atom property, const std::vector<Atom> &atoms);

// A request to the window manager about `window` (a client message to the
// root window, as the window manager standard says).
void askWindowManager(Window window, Atom type, const std::array<std::uint32_t, 5> &data);

// The frame that the window manager will draw around `window`, in the
// screen's pixels, asked for before the window is first mapped
// (_NET_REQUEST_FRAME_EXTENTS) and awaited as the change of the window's
// _NET_FRAME_EXTENTS. Null margins, at once, where no running window manager
// lists the request among those it supports (_NET_SUPPORTED), and where one
// that lists it gives no answer within five seconds.
QMargins frameExtentsBeforeMapping(Window window);

// The frame that the window manager has told for `window` (its
// _NET_FRAME_EXTENTS), in the screen's pixels, if it has told one.
std::optional<QMargins> frameExtents(Window window);

// The name that the running window manager gives itself ("Openbox", "Xfwm4",
// "Metacity"), or an empty text.
QString windowManagerName();

} // namespace quorvane::x11
