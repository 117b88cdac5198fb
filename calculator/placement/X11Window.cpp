// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/placement/X11Window.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace quorvane::x11 {

namespace {

xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

// A property's raw value, of the given type and 32- or 8-bit format.
QByteArray propertyOf(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, property, type, 0, 4096);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    QByteArray value;
    if (reply && reply->type == type) {
        const int length = xcb_get_property_value_length(reply);
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), length);
    }
    std::free(reply);
    return value;
}

} // namespace

bool available()
{
    return connection() != nullptr;
}

Atom atom(const char *name)
{
    xcb_connection_t *c = connection();
    if (!c)
        return XCB_ATOM_NONE;
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const Atom found = reply ? reply->atom : Atom(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

std::vector<Atom> atomsOf(Window window, Atom property)
{
    xcb_connection_t *c = connection();
    if (!c)
        return {};
    const QByteArray value = propertyOf(c, window, property, XCB_ATOM_ATOM);
    std::vector<Atom> atoms(std::size_t(value.size()) / sizeof(Atom));
    // An empty property gives an empty vector, whose data may be null.
    if (!atoms.empty())
        std::memcpy(atoms.data(), value.constData(), atoms.size() * sizeof(Atom));
    return atoms;
}

void setAtoms(Window window, Atom property, const std::vector<Atom> &atoms)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()),
                        atoms.data());
    xcb_flush(c);
}

void askWindowManager(Window window, Atom type, const std::array<std::uint32_t, 5> &data)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    for (std::size_t i = 0; i < data.size(); ++i)
        message.data.data32[i] = data[i];
    xcb_send_event(c, 0, rootWindow(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

QMargins frameExtentsBeforeMapping(Window window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return {};
    const Atom extents = atom("_NET_FRAME_EXTENTS");
    askWindowManager(window, atom("_NET_REQUEST_FRAME_EXTENTS"), {0, 0, 0, 0, 0});
    // The answer is a property of the window; a short wait on the user's
    // click, once per window.
    QElapsedTimer waited;
    waited.start();
    do {
        const QByteArray value = propertyOf(c, window, extents, XCB_ATOM_CARDINAL);
        if (value.size() >= int(4 * sizeof(std::uint32_t))) {
            std::uint32_t e[4];
            std::memcpy(e, value.constData(), sizeof e);
            // left, right, top, bottom
            return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
        }
        QThread::msleep(2);
    } while (waited.elapsed() < 200);
    return {};
}

QString windowManagerName()
{
    xcb_connection_t *c = connection();
    if (!c)
        return {};
    const QByteArray check = propertyOf(c, rootWindow(c), atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() < int(sizeof(xcb_window_t)))
        return {};
    xcb_window_t manager = 0;
    std::memcpy(&manager, check.constData(), sizeof manager);
    return QString::fromUtf8(propertyOf(c, manager, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
}

} // namespace quorvane::x11
