// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// libwayland-client, opened when a compositor's keyboard is first read:
// only a Wayland session needs it (the windows' toolkit has it loaded
// there already), so the terminal table on X or without a display neither
// links nor loads it. The requests that the protocol's header writes as
// inline functions are written here over the library's own calls.

#include <wayland-client.h>

#include <cstdint>

namespace garbolin::linux_backend {

struct WaylandClient {
    decltype(&wl_display_connect) displayConnect = nullptr;
    decltype(&wl_display_disconnect) displayDisconnect = nullptr;
    decltype(&wl_display_create_queue) displayCreateQueue = nullptr;
    decltype(&wl_display_roundtrip_queue) displayRoundtripQueue = nullptr;
    decltype(&wl_display_dispatch_queue_pending) displayDispatchQueuePending = nullptr;
    decltype(&wl_display_prepare_read_queue) displayPrepareReadQueue = nullptr;
    decltype(&wl_display_read_events) displayReadEvents = nullptr;
    decltype(&wl_display_cancel_read) displayCancelRead = nullptr;
    decltype(&wl_display_flush) displayFlush = nullptr;
    decltype(&wl_display_get_fd) displayGetFd = nullptr;
    decltype(&wl_event_queue_destroy) eventQueueDestroy = nullptr;
    decltype(&wl_proxy_create_wrapper) proxyCreateWrapper = nullptr;
    decltype(&wl_proxy_wrapper_destroy) proxyWrapperDestroy = nullptr;
    decltype(&wl_proxy_set_queue) proxySetQueue = nullptr;
    decltype(&wl_proxy_add_listener) proxyAddListener = nullptr;
    decltype(&wl_proxy_marshal_flags) proxyMarshalFlags = nullptr;
    decltype(&wl_proxy_get_version) proxyGetVersion = nullptr;
    decltype(&wl_proxy_destroy) proxyDestroy = nullptr;
    const wl_interface* registryInterface = nullptr;
    const wl_interface* seatInterface = nullptr;
    const wl_interface* keyboardInterface = nullptr;

    // Null when the library or one of its calls is missing.
    static const WaylandClient* get();

    // wl_display.get_registry, wl_registry.bind, wl_seat.get_keyboard.
    wl_registry* getRegistry(wl_display* display) const;
    void* bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface,
               std::uint32_t version) const;
    wl_keyboard* getKeyboard(wl_seat* seat) const;

    // The listener of any proxy.
    template <typename Proxy, typename Listener>
    int addListener(Proxy* proxy, const Listener* listener, void* data) const {
        return proxyAddListener(reinterpret_cast<wl_proxy*>(proxy),
                                reinterpret_cast<void (**)(void)>(const_cast<Listener*>(listener)),
                                data);
    }
    // Destroys a proxy whose interface has no destructor request.
    template <typename Proxy>
    void destroy(Proxy* proxy) const {
        proxyDestroy(reinterpret_cast<wl_proxy*>(proxy));
    }
};

}  // namespace garbolin::linux_backend
