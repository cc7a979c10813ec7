// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutDescriptions.h"

#include <xkbcommon/xkbregistry.h>

#include <future>
#include <memory>

namespace garbolin::linux_backend {

namespace {

// Finds the layout and variant names behind a layout description by reading xkbcommon's registry
// and comparing whole descriptions. The one-off searches create a context, parse it, walk it and
// release it within the call. GroupLayouts instead starts the parse on another thread when
// constructed and keeps the result, and its first lookup waits for that parse. A registry that
// cannot be created or parsed becomes a null pointer, which the search answers with nothing.
struct RegistryUnref {
    void operator()(rxkb_context* context) const { rxkb_context_unref(context); }
};
using RegistryPtr = std::unique_ptr<rxkb_context, RegistryUnref>;

// The registry's exotic layouts are the ones of evdev.extras.xml, which a
// compositor may be configured with as well.
constexpr auto kRegistryFlags = RXKB_CONTEXT_LOAD_EXOTIC_RULES;

// The registry read, or null when it cannot be.
RegistryPtr parsed(RegistryPtr registry) {
    if (!registry || !rxkb_context_parse(registry.get(), "evdev")) {
        return nullptr;
    }
    return registry;
}

std::optional<LayoutNames> searchParsed(rxkb_context* registry, std::string_view description) {
    if (registry == nullptr || description.empty()) {
        return std::nullopt;
    }
    for (rxkb_layout* layout = rxkb_layout_first(registry); layout != nullptr;
         layout = rxkb_layout_next(layout)) {
        const char* described = rxkb_layout_get_description(layout);
        if (described != nullptr && description == described) {
            // A layout without a variant has a null variant here, which must become an empty
            // string because std::string cannot be built from null.
            const char* variant = rxkb_layout_get_variant(layout);
            return LayoutNames{rxkb_layout_get_name(layout), variant != nullptr ? variant : ""};
        }
    }
    return std::nullopt;
}

std::optional<LayoutNames> search(RegistryPtr registry, std::string_view description) {
    if (description.empty()) {
        return std::nullopt;
    }
    // The parsed registry is a temporary that lives until the search returns. That is long enough,
    // because LayoutNames holds its own copies of the strings.
    return searchParsed(parsed(std::move(registry)).get(), description);
}

}  // namespace

std::optional<LayoutNames> layoutOfDescription(std::string_view description) {
    return search(RegistryPtr(rxkb_context_new(kRegistryFlags)), description);
}

std::optional<LayoutNames> layoutOfDescriptionIn(const std::string& root,
                                                 std::string_view description) {
    RegistryPtr registry(rxkb_context_new(
        static_cast<rxkb_context_flags>(kRegistryFlags | RXKB_CONTEXT_NO_DEFAULT_INCLUDES)));
    // With the default includes off, root is the one place searched. A null registry passes this
    // test and is turned into nothing by parsed.
    if (registry && !rxkb_context_include_path_append(registry.get(), root.c_str())) {
        return std::nullopt;
    }
    return search(std::move(registry), description);
}

GroupLayouts::GroupLayouts()
    : registry_(std::async(std::launch::async, [] {
          return std::shared_ptr<rxkb_context>(
              parsed(RegistryPtr(rxkb_context_new(kRegistryFlags))).release(), RegistryUnref{});
      })) {}

GroupLayouts::~GroupLayouts() = default;

LayoutNames GroupLayouts::of(xkb_keymap* keymap, xkb_layout_index_t group) {
    const char* name = keymap ? xkb_keymap_layout_get_name(keymap, group) : nullptr;
    if (name == nullptr || *name == '\0') {
        return {};
    }
    // Only a changed name causes a search. A name without a match is remembered too, as empty
    // names, so it is not searched for again.
    if (name_ != name) {
        name_ = name;
        layout_ = searchParsed(registry_.get().get(), name).value_or(LayoutNames{});
    }
    return layout_;
}

}  // namespace garbolin::linux_backend
