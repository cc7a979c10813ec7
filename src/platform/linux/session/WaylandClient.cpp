// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandClient.h"

#include <memory>

#include "platform/linux/LoadedLibrary.h"

namespace garbolin::linux_backend {

namespace {

// Fills a table with the addresses of libwayland-client's calls and interface descriptions at run
// time, and builds three protocol requests on proxyMarshalFlags. Callers take the shared table
// from get() and check it for null before making a request through it.
std::unique_ptr<const WaylandClient> load() {
    LoadedLibrary library("libwayland-client.so.0");
    auto calls = std::make_unique<WaylandClient>();
    library.bind(calls->displayConnect, "wl_display_connect");
    library.bind(calls->displayDisconnect, "wl_display_disconnect");
    library.bind(calls->displayCreateQueue, "wl_display_create_queue");
    library.bind(calls->displayRoundtripQueue, "wl_display_roundtrip_queue");
    library.bind(calls->displayDispatchQueuePending, "wl_display_dispatch_queue_pending");
    library.bind(calls->displayPrepareReadQueue, "wl_display_prepare_read_queue");
    library.bind(calls->displayReadEvents, "wl_display_read_events");
    library.bind(calls->displayCancelRead, "wl_display_cancel_read");
    library.bind(calls->displayFlush, "wl_display_flush");
    library.bind(calls->displayGetFd, "wl_display_get_fd");
    library.bind(calls->eventQueueDestroy, "wl_event_queue_destroy");
    library.bind(calls->proxyCreateWrapper, "wl_proxy_create_wrapper");
    library.bind(calls->proxyWrapperDestroy, "wl_proxy_wrapper_destroy");
    library.bind(calls->proxySetQueue, "wl_proxy_set_queue");
    library.bind(calls->proxyAddListener, "wl_proxy_add_listener");
    library.bind(calls->proxyMarshalFlags, "wl_proxy_marshal_flags");
    library.bind(calls->proxyGetVersion, "wl_proxy_get_version");
    library.bind(calls->proxyDestroy, "wl_proxy_destroy");
    // These are data, not functions: the descriptions that the requests below pass on to type the
    // objects they create.
    library.bind(calls->registryInterface, "wl_registry_interface");
    library.bind(calls->seatInterface, "wl_seat_interface");
    library.bind(calls->keyboardInterface, "wl_keyboard_interface");
    // All or nothing: one check of the pointer spares callers a check of each member.
    return library.complete() ? std::move(calls) : nullptr;
}

}  // namespace

const WaylandClient* WaylandClient::get() {
    // Loaded on the first call, once even with several threads; a failure is remembered as well
    // and not tried again.
    static const std::unique_ptr<const WaylandClient> kLoaded = load();
    return kLoaded.get();
}

// The display is itself a proxy. The new registry inherits its event queue, so passing a wrapper
// set to another queue puts the registry there from the start. The final null holds the new
// object's place among the arguments.
wl_registry* WaylandClient::getRegistry(wl_display* display) const {
    auto* proxy = reinterpret_cast<wl_proxy*>(display);
    return reinterpret_cast<wl_registry*>(proxyMarshalFlags(
        proxy, WL_DISPLAY_GET_REGISTRY, registryInterface, proxyGetVersion(proxy), 0, nullptr));
}

// The version goes in twice, for the local proxy and for the message, which also names the
// interface because the request does not fix its type. It must not exceed the version announced
// for `name`.
void* WaylandClient::bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface,
                          std::uint32_t version) const {
    return proxyMarshalFlags(reinterpret_cast<wl_proxy*>(registry), WL_REGISTRY_BIND, interface,
                             version, 0, name, interface->name, version, nullptr);
}

// The keyboard takes over the seat's version and queue. The seat must have announced the keyboard
// capability first, as onCapabilities checks.
wl_keyboard* WaylandClient::getKeyboard(wl_seat* seat) const {
    auto* proxy = reinterpret_cast<wl_proxy*>(seat);
    return reinterpret_cast<wl_keyboard*>(proxyMarshalFlags(
        proxy, WL_SEAT_GET_KEYBOARD, keyboardInterface, proxyGetVersion(proxy), 0, nullptr));
}

}  // namespace garbolin::linux_backend
