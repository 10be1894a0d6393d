#pragma once
// Replies of the X protocol library, which their receiver must free, owned;
// and atoms by name.
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

struct TXcbFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using TXcbReply = std::unique_ptr<T, TXcbFree>;

// The atom of that name, XCB_ATOM_NONE when the server gives none.
inline xcb_atom_t XcbAtom(xcb_connection_t* connection, const char* name) {
    const TXcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}
