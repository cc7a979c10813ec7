// SPDX-License-Identifier: GPL-3.0-or-later
#include "XServerKeyboard.h"

#include <xcb/randr.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "LayoutDescriptions.h"
#include "XcbXkb.h"
#include "platform/linux/keymap/XkbLog.h"

namespace garbolin::linux_backend {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_get_property_cookie_t requestRuleNames(xcb_connection_t* connection, xcb_window_t root,
                                           xcb_atom_t atom) {
    return xcb_get_property(connection, 0, root, atom, XCB_ATOM_STRING, 0, 1024);
}

// The rule names that the server's root window carries.
std::optional<RuleNames> ruleNamesOfReply(xcb_connection_t* connection,
                                          xcb_get_property_cookie_t cookie) {
    std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 8) {
        return std::nullopt;
    }
    const char* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    return ruleNamesOfProperty(
        std::string_view(data, static_cast<std::size_t>(std::max(length, 0))));
}

xcb_window_t rootOfScreen(xcb_connection_t* connection, int screenNumber) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    return screens.rem > 0 ? screens.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

// What tells the server's layout beyond the keymap: the atom and value of
// the root window's property with the rule names, and whether the server is
// XWayland (it announces an extension of that name since XWayland 23, and
// names its outputs after itself). The server answers in the order asked:
// asked before the keymap is read, the answers arrive while it is read,
// rather than one round trip after another once it is.
class LayoutQuestions {
  public:
    // Asks for the atom and the extension; the XKB and RandR extensions'
    // data are fetched alongside.
    LayoutQuestions(xcb_connection_t* connection, xcb_window_t root)
        : connection_(connection), root_(root) {
        xcb_prefetch_extension_data(connection, &xcb_xkb_id);
        xcb_prefetch_extension_data(connection, &xcb_randr_id);
        atom_ = xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(kRulesAtom.size()),
                                kRulesAtom.data())
                    .sequence;
        xwayland_ = xcb_query_extension(connection, static_cast<std::uint16_t>(kXWayland.size()),
                                        kXWayland.data())
                        .sequence;
        xcb_flush(connection);
    }
    ~LayoutQuestions() {
        for (const unsigned sequence : {atom_, xwayland_, ruleNames_, outputs_, output_}) {
            if (sequence != 0) {
                xcb_discard_reply(connection_, sequence);
            }
        }
    }
    LayoutQuestions(const LayoutQuestions&) = delete;
    LayoutQuestions& operator=(const LayoutQuestions&) = delete;

    // Once the first answers are in: asks for the rule names and, unless
    // the server named itself XWayland, its outputs.
    void askNext() {
        std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(
            xcb_intern_atom_reply(connection_, {take(atom_)}, nullptr));
        rulesAtom_ = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::unique_ptr<xcb_query_extension_reply_t, FreeReply> extension(
            xcb_query_extension_reply(connection_, {take(xwayland_)}, nullptr));
        xwaylandExtension_ = extension && extension->present != 0;
        if (root_ == XCB_WINDOW_NONE || rulesAtom_ == XCB_ATOM_NONE) {
            return;
        }
        ruleNames_ = requestRuleNames(connection_, root_, rulesAtom_).sequence;
        // A request of an extension the server lacks would end the connection.
        const xcb_query_extension_reply_t* randr =
            xcb_get_extension_data(connection_, &xcb_randr_id);
        if (!xwaylandExtension_ && randr != nullptr && randr->present != 0) {
            outputs_ = xcb_randr_get_screen_resources_current(connection_, root_).sequence;
            xcb_flush(connection_);
        }
    }

    // Once the outputs are in: asks for the first one's name.
    void askOutputName() {
        if (outputs_ == 0) {
            return;
        }
        std::unique_ptr<xcb_randr_get_screen_resources_current_reply_t, FreeReply> outputs(
            xcb_randr_get_screen_resources_current_reply(connection_, {take(outputs_)}, nullptr));
        if (!outputs || xcb_randr_get_screen_resources_current_outputs_length(outputs.get()) == 0) {
            return;
        }
        const xcb_randr_output_t first =
            xcb_randr_get_screen_resources_current_outputs(outputs.get())[0];
        output_ = xcb_randr_get_output_info(connection_, first, outputs->config_timestamp).sequence;
        xcb_flush(connection_);
    }

    xcb_atom_t rulesAtom() const { return rulesAtom_; }

    bool isXWayland() {
        if (xwaylandExtension_) {
            return true;
        }
        if (output_ == 0) {
            return false;
        }
        std::unique_ptr<xcb_randr_get_output_info_reply_t, FreeReply> output(
            xcb_randr_get_output_info_reply(connection_, {take(output_)}, nullptr));
        if (!output) {
            return false;
        }
        const std::string_view name(
            reinterpret_cast<const char*>(xcb_randr_get_output_info_name(output.get())),
            static_cast<std::size_t>(xcb_randr_get_output_info_name_length(output.get())));
        return name.starts_with(kXWayland);
    }

    std::optional<RuleNames> ruleNames() {
        if (ruleNames_ == 0) {
            return std::nullopt;
        }
        return ruleNamesOfReply(connection_, {take(ruleNames_)});
    }

  private:
    static constexpr std::string_view kRulesAtom = "_XKB_RULES_NAMES";
    static constexpr std::string_view kXWayland = "XWAYLAND";

    // A question's sequence number, no longer pending.
    static unsigned take(unsigned& sequence) { return std::exchange(sequence, 0U); }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t rulesAtom_ = XCB_ATOM_NONE;
    bool xwaylandExtension_ = false;
    // The questions asked and not yet answered: their sequence numbers.
    unsigned atom_ = 0;
    unsigned xwayland_ = 0;
    unsigned ruleNames_ = 0;
    unsigned outputs_ = 0;
    unsigned output_ = 0;
};

// The server's layout now: its keyboard's group, named by the rule names of
// its root window (which setxkbmap rewrites) or, on XWayland, by the
// keymap's group names. One round trip on the connection the keyboard was
// read through: the toolkit's, or one kept open for it.
class ServerLayoutWatch : public LayoutWatch {
  public:
    ServerLayoutWatch(XcbConnectionPtr connection, xcb_window_t root, xcb_atom_t rulesAtom,
                      std::int32_t device, XkbKeymapPtr groupNames,
                      std::unique_ptr<GroupLayouts> layouts)
        : connection_(std::move(connection)),
          root_(root),
          rulesAtom_(rulesAtom),
          device_(device),
          groupNames_(std::move(groupNames)),
          layouts_(std::move(layouts)) {}

    std::optional<LayoutNames> current() const override {
        xcb_connection_t* connection = connection_.get();
        if (xcb_connection_has_error(connection)) {
            return std::nullopt;
        }
        const xcb_xkb_get_state_cookie_t stateCookie =
            xcb_xkb_get_state(connection, static_cast<xcb_xkb_device_spec_t>(device_));
        std::optional<RuleNames> names;
        if (!groupNames_) {
            names = ruleNamesOfReply(connection, requestRuleNames(connection, root_, rulesAtom_));
        }
        std::unique_ptr<xcb_xkb_get_state_reply_t, FreeReply> state(
            xcb_xkb_get_state_reply(connection, stateCookie, nullptr));
        if (!state || (!groupNames_ && !names)) {
            return std::nullopt;
        }
        if (groupNames_) {
            return layouts_->of(groupNames_.get(), layoutWithin(groupNames_.get(), state->group));
        }
        return layoutNamesAt(names->layout, names->variant, state->group);
    }

    std::optional<xkb_layout_index_t> activeGroup() const override {
        xcb_connection_t* connection = connection_.get();
        if (xcb_connection_has_error(connection)) {
            return std::nullopt;
        }
        std::unique_ptr<xcb_xkb_get_state_reply_t, FreeReply> state(xcb_xkb_get_state_reply(
            connection, xcb_xkb_get_state(connection, static_cast<xcb_xkb_device_spec_t>(device_)),
            nullptr));
        if (!state) {
            return std::nullopt;
        }
        return state->group;
    }

  private:
    XcbConnectionPtr connection_;
    xcb_window_t root_;
    xcb_atom_t rulesAtom_;
    std::int32_t device_;
    // XWayland's keymap, whose group names tell the layouts; null on a
    // plain X server.
    XkbKeymapPtr groupNames_;
    std::unique_ptr<GroupLayouts> layouts_;  // with groupNames_
};

}  // namespace

std::optional<ActiveKeyboard> keyboardFromServer(const char* displayName,
                                                 XkbMessages* xkbMessages) {
    int screenNumber = 0;
    XcbConnectionPtr connection(xcb_connect(displayName, &screenNumber));
    return keyboardFromConnection(std::move(connection), screenNumber, xkbMessages);
}

std::optional<ActiveKeyboard> keyboardFromToolkitConnection(xcb_connection_t* connection,
                                                            int screenNumber,
                                                            XkbMessages* xkbMessages) {
    return keyboardFromConnection(XcbConnectionPtr(connection, XcbDisconnect{false}), screenNumber,
                                  xkbMessages);
}

std::optional<ActiveKeyboard> keyboardFromConnection(XcbConnectionPtr connection, int screenNumber,
                                                     XkbMessages* xkbMessages) {
    if (!connection || xcb_connection_has_error(connection.get())) {
        return std::nullopt;
    }
    const xcb_window_t root = rootOfScreen(connection.get(), screenNumber);
    LayoutQuestions questions(connection.get(), root);
    if (!xkb_x11_setup_xkb_extension(
            connection.get(), XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
        return std::nullopt;
    }
    questions.askNext();
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection.get());
    const XkbContextPtr context = newKeymapContext(xkbMessages);
    if (device < 0 || !context) {
        return std::nullopt;
    }
    questions.askOutputName();
    XkbKeymapPtr keymap(xkb_x11_keymap_new_from_device(context.get(), connection.get(), device,
                                                       XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return std::nullopt;
    }
    const XkbStatePtr state(xkb_x11_state_new_from_device(keymap.get(), connection.get(), device));
    const xkb_layout_index_t layoutIndex =
        state ? xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE) : 0;

    ActiveKeyboard keyboard{std::move(keymap), layoutIndex, {}, {}, {}, nullptr};
    const xcb_atom_t rulesAtom = questions.rulesAtom();
    if (root == XCB_WINDOW_NONE || rulesAtom == XCB_ATOM_NONE) {
        return keyboard;
    }
    XkbKeymapPtr groupNames;
    std::unique_ptr<GroupLayouts> layouts;
    if (questions.isXWayland()) {
        layouts = std::make_unique<GroupLayouts>();
        LayoutNames names = layouts->of(keyboard.keymap.get(), layoutIndex);
        // The keymap does not tell the model.
        keyboard.model = "pc105";
        keyboard.layout = std::move(names.layout);
        keyboard.variant = std::move(names.variant);
        groupNames.reset(xkb_keymap_ref(keyboard.keymap.get()));
    } else if (auto names = questions.ruleNames()) {
        keyboard.model = names->model;
        LayoutNames layout = layoutNamesAt(names->layout, names->variant, layoutIndex);
        keyboard.layout = std::move(layout.layout);
        keyboard.variant = std::move(layout.variant);
    }
    keyboard.watch = std::make_unique<ServerLayoutWatch>(
        std::move(connection), root, rulesAtom, device, std::move(groupNames), std::move(layouts));
    return keyboard;
}

RuleNames ruleNamesOfProperty(std::string_view property) {
    std::vector<std::string> fields(1);
    for (const char c : property) {
        if (c == '\0') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    fields.resize(5);
    return RuleNames{fields[0], fields[1], fields[2], fields[3], fields[4]};
}

}  // namespace garbolin::linux_backend
