#include "X11KeepAbove.h"

#include <QEvent>
#include <QGuiApplication>
#include <qguiapplication_platform.h>
#include <QVariant>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <vector>

namespace quorvane {

namespace {

// The wanted state, kept on the window itself.
constexpr const char *KeptAboveProperty = "quorvaneKeptAbove";

xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

struct StateAtoms {
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t above = XCB_ATOM_NONE;
};

StateAtoms stateAtoms(xcb_connection_t *connection)
{
    static const StateAtoms atoms{atomNamed(connection, "_NET_WM_STATE"), atomNamed(connection, "_NET_WM_STATE_ABOVE")};
    return atoms;
}

// On a window that is not shown the state is the window's own property, which
// the window manager reads when the window is shown.
void writeStateProperty(xcb_connection_t *connection, xcb_window_t window, bool above)
{
    const StateAtoms atoms = stateAtoms(connection);
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, 0, window, atoms.state, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<xcb_atom_t> states;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *first = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        states.assign(first, first + xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)));
    }
    free(reply);
    std::erase(states, atoms.above);
    if (above)
        states.push_back(atoms.above);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms.state, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());
    xcb_flush(connection);
}

// On a shown window the window manager owns the state: it is asked to change
// it (a client message to the root window, as the window manager standard
// says).
void requestState(xcb_connection_t *connection, xcb_window_t window, bool above)
{
    const StateAtoms atoms = stateAtoms(connection);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms.state;
    message.data.data32[0] = above ? 1 : 0; // add, remove
    message.data.data32[1] = atoms.above;
    message.data.data32[2] = 0;
    message.data.data32[3] = 1; // asked by an application
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

// Writes the state into a window that is about to be shown: Qt sends the show
// event before it maps the native window.
class ShowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *window = qobject_cast<QWidget *>(watched);
        xcb_connection_t *connection = x11Connection();
        if (window && connection && window->internalWinId())
            writeStateProperty(connection, xcb_window_t(window->internalWinId()),
                               window->property(KeptAboveProperty).toBool());
        return false;
    }
};

} // namespace

bool keepAboveOnX11(QWidget *topLevel, bool above)
{
    xcb_connection_t *connection = x11Connection();
    if (!topLevel || !connection)
        return false;
    if (topLevel->property(KeptAboveProperty).isNull())
        topLevel->installEventFilter(new ShowWatcher(topLevel));
    topLevel->setProperty(KeptAboveProperty, above);
    // Qt's record of the flag follows, without reaching the native window.
    Qt::WindowFlags flags = topLevel->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, above);
    topLevel->overrideWindowFlags(flags);
    if (const WId id = topLevel->internalWinId()) {
        if (topLevel->isVisible())
            requestState(connection, xcb_window_t(id), above);
        else
            writeStateProperty(connection, xcb_window_t(id), above);
    }
    return true;
}

} // namespace quorvane
