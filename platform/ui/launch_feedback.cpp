// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/launch_feedback.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

QByteArray launchFeedbackId() {
    return qgetenv("DESKTOP_STARTUP_ID");
}

// The startup notification protocol: the message, with its closing NUL, goes to the root window
// in client messages of 20 bytes, the first of type _NET_STARTUP_INFO_BEGIN, the rest
// _NET_STARTUP_INFO.
void endLaunchFeedback(const QByteArray& id) {
    if (id.isEmpty()) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t begin = atomNamed(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atomNamed(connection, "_NET_STARTUP_INFO");
    if (screen == nullptr || begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE) {
        return;
    }
    const QByteArray message = QByteArrayLiteral("remove: ID=") + id;
    const auto length = static_cast<std::size_t>(message.size()) + 1; // with the NUL
    for (std::size_t sent = 0; sent < length; sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = screen->root;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + sent,
                    std::min<std::size_t>(length - sent, 20));
        xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
    xcb_flush(connection);
}
