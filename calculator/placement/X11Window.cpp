// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/placement/X11Window.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace quorvane::x11 {

namespace {

// How long a window manager that lists the frame request may take to answer.
constexpr int FrameAnswerLimitMs = 5000;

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
    // A window that is gone (a window manager's check window left named on
    // the root window after it ended) gives an error here, not in the
    // events.
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, &error);
    std::free(error);
    QByteArray value;
    if (reply && reply->type == type) {
        const int length = xcb_get_property_value_length(reply);
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), length);
    }
    std::free(reply);
    return value;
}

// The window manager that runs now: the window that the root window names as
// its check window, and that names itself so too; none where no window manager
// runs or where the one that named it has ended.
xcb_window_t runningManager(xcb_connection_t *c)
{
    const xcb_atom_t checkAtom = atom("_NET_SUPPORTING_WM_CHECK");
    const QByteArray check = propertyOf(c, rootWindow(c), checkAtom, XCB_ATOM_WINDOW);
    if (check.size() < int(sizeof(xcb_window_t)))
        return XCB_WINDOW_NONE;
    xcb_window_t manager = 0;
    std::memcpy(&manager, check.constData(), sizeof manager);
    return propertyOf(c, manager, checkAtom, XCB_ATOM_WINDOW) == check ? manager : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether the running window manager lists `feature` among those it supports.
bool managerSupports(xcb_connection_t *c, xcb_atom_t feature)
{
    if (runningManager(c) == XCB_WINDOW_NONE)
        return false;
    const QByteArray value = propertyOf(c, rootWindow(c), atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
    std::vector<xcb_atom_t> supported(std::size_t(value.size()) / sizeof(xcb_atom_t));
    if (!supported.empty())
        std::memcpy(supported.data(), value.constData(), supported.size() * sizeof(xcb_atom_t));
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

// _NET_FRAME_EXTENTS as margins, where the property holds four numbers.
std::optional<QMargins> frameExtentsOf(xcb_connection_t *c, xcb_window_t window, xcb_atom_t extents)
{
    const QByteArray value = propertyOf(c, window, extents, XCB_ATOM_CARDINAL);
    if (value.size() < int(4 * sizeof(std::uint32_t)))
        return std::nullopt;
    std::uint32_t e[4];
    std::memcpy(e, value.constData(), sizeof e);
    // left, right, top, bottom
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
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
    // Without a window manager that answers, nothing is asked and nothing
    // waited for.
    const Atom request = atom("_NET_REQUEST_FRAME_EXTENTS");
    if (!managerSupports(c, request))
        return {};
    const Atom extents = atom("_NET_FRAME_EXTENTS");
    // Qt reads the events of its own connection on a thread of its own: the
    // answer, a change of the window's property, is awaited on a connection
    // of this wait alone, told of that window's property changes. The window
    // must be known to the server before that connection names it.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_connection_t *waiting = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    QMargins answer;
    if (!xcb_connection_has_error(waiting)) {
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(waiting, window, XCB_CW_EVENT_MASK, &mask);
        // Sent after the change of events on the same connection: the answer
        // cannot come before it.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = request;
        xcb_send_event(waiting, 0, rootWindow(waiting),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(waiting);
        // The limit only stops the wait on a window manager that lists the
        // request and never answers it.
        const QDeadlineTimer limit(FrameAnswerLimitMs);
        std::optional<QMargins> told;
        while (!told && !limit.hasExpired() && !xcb_connection_has_error(waiting)) {
            bool changed = false;
            while (xcb_generic_event_t *event = xcb_poll_for_event(waiting)) {
                if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                    const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
                    changed = changed || (notify->window == window && notify->atom == extents);
                }
                std::free(event);
            }
            if (changed)
                told = frameExtentsOf(waiting, window, extents);
            if (told)
                break;
            pollfd readable{xcb_get_file_descriptor(waiting), POLLIN, 0};
            poll(&readable, 1, int(std::max<qint64>(1, limit.remainingTime())));
        }
        if (told)
            answer = *told;
    }
    xcb_disconnect(waiting);
    return answer;
}

std::optional<QMargins> frameExtents(Window window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return std::nullopt;
    return frameExtentsOf(c, window, atom("_NET_FRAME_EXTENTS"));
}

QString windowManagerName()
{
    xcb_connection_t *c = connection();
    if (!c)
        return {};
    const xcb_window_t manager = runningManager(c);
    if (manager == XCB_WINDOW_NONE)
        return {};
    return QString::fromUtf8(propertyOf(c, manager, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
}

} // namespace quorvane::x11
