// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutDescriptions.h"

#include <xkbcommon/xkbregistry.h>

#include <future>
#include <memory>

#include "XkbFolders.h"
#include "platform/linux/LoadedLibrary.h"

namespace garbolin::linux_backend {

namespace {

// libxkbregistry, opened when a layout is first looked up by its
// description: only a keymap from a compositor needs it, and it brings an
// XML parser and ICU.
struct Registry {
    decltype(&rxkb_context_new) contextNew = nullptr;
    decltype(&rxkb_context_unref) contextUnref = nullptr;
    decltype(&rxkb_context_include_path_append) includePathAppend = nullptr;
    decltype(&rxkb_context_parse) parse = nullptr;
    decltype(&rxkb_layout_first) layoutFirst = nullptr;
    decltype(&rxkb_layout_next) layoutNext = nullptr;
    decltype(&rxkb_layout_get_name) layoutName = nullptr;
    decltype(&rxkb_layout_get_variant) layoutVariant = nullptr;
    decltype(&rxkb_layout_get_description) layoutDescription = nullptr;

    // Null when the library or one of its calls is missing.
    static const Registry* get() {
        static const std::unique_ptr<const Registry> kLoaded = load();
        return kLoaded.get();
    }

  private:
    static std::unique_ptr<const Registry> load() {
        LoadedLibrary library("libxkbregistry.so.0");
        auto calls = std::make_unique<Registry>();
        library.bind(calls->contextNew, "rxkb_context_new");
        library.bind(calls->contextUnref, "rxkb_context_unref");
        library.bind(calls->includePathAppend, "rxkb_context_include_path_append");
        library.bind(calls->parse, "rxkb_context_parse");
        library.bind(calls->layoutFirst, "rxkb_layout_first");
        library.bind(calls->layoutNext, "rxkb_layout_next");
        library.bind(calls->layoutName, "rxkb_layout_get_name");
        library.bind(calls->layoutVariant, "rxkb_layout_get_variant");
        library.bind(calls->layoutDescription, "rxkb_layout_get_description");
        return library.complete() ? std::move(calls) : nullptr;
    }
};

struct RegistryUnref {
    // A shared pointer calls it for a null context too.
    void operator()(rxkb_context* context) const {
        if (context != nullptr) {
            Registry::get()->contextUnref(context);
        }
    }
};
using RegistryPtr = std::unique_ptr<rxkb_context, RegistryUnref>;

// The registry's exotic layouts are the ones of evdev.extras.xml, which a
// compositor may be configured with as well.
constexpr auto kRegistryFlags = RXKB_CONTEXT_LOAD_EXOTIC_RULES;

// The registry read, or null when it cannot be.
RegistryPtr parsed(RegistryPtr registry) {
    if (!registry || !Registry::get()->parse(registry.get(), "evdev")) {
        return nullptr;
    }
    return registry;
}

std::optional<LayoutNames> searchParsed(rxkb_context* registry, std::string_view description) {
    if (registry == nullptr || description.empty()) {
        return std::nullopt;
    }
    const Registry& calls = *Registry::get();  // loaded, as `registry` was made
    for (rxkb_layout* layout = calls.layoutFirst(registry); layout != nullptr;
         layout = calls.layoutNext(layout)) {
        const char* described = calls.layoutDescription(layout);
        if (described != nullptr && description == described) {
            const char* variant = calls.layoutVariant(layout);
            return LayoutNames{calls.layoutName(layout), variant != nullptr ? variant : ""};
        }
    }
    return std::nullopt;
}

std::optional<LayoutNames> search(RegistryPtr registry, std::string_view description) {
    if (description.empty()) {
        return std::nullopt;
    }
    return searchParsed(parsed(std::move(registry)).get(), description);
}

// A new registry context, or null when the library cannot be loaded. Its
// folders of data are those that are safe to read (XkbFolders.h), unless
// the caller gives its own.
RegistryPtr newRegistry(rxkb_context_flags flags) {
    const Registry* calls = Registry::get();
    if (calls == nullptr) {
        return nullptr;
    }
    const bool ownFolders = (flags & RXKB_CONTEXT_NO_DEFAULT_INCLUDES) == 0;
    RegistryPtr registry(calls->contextNew(
        static_cast<rxkb_context_flags>(flags | RXKB_CONTEXT_NO_DEFAULT_INCLUDES)));
    if (registry && ownFolders) {
        for (const std::string& folder : xkbDataFolders(processEnvironment()).included) {
            calls->includePathAppend(registry.get(), folder.c_str());
        }
    }
    return registry;
}

}  // namespace

std::optional<LayoutNames> layoutOfDescription(std::string_view description) {
    return search(newRegistry(kRegistryFlags), description);
}

std::optional<LayoutNames> layoutOfDescriptionIn(const std::string& root,
                                                 std::string_view description) {
    RegistryPtr registry = newRegistry(
        static_cast<rxkb_context_flags>(kRegistryFlags | RXKB_CONTEXT_NO_DEFAULT_INCLUDES));
    if (registry && !Registry::get()->includePathAppend(registry.get(), root.c_str())) {
        return std::nullopt;
    }
    return search(std::move(registry), description);
}

namespace {

// The system's registry, read once for the whole program, on a thread of
// its own from the first time it is asked for.
std::shared_future<std::shared_ptr<rxkb_context>> systemRegistry() {
    // The reading's registry is let go at exit with the library's calls:
    // those are loaded first here, rather than on the reading's thread,
    // so that they go after it.
    Registry::get();
    static const std::shared_future<std::shared_ptr<rxkb_context>> kReading =
        std::async(std::launch::async, [] {
            return std::shared_ptr<rxkb_context>(parsed(newRegistry(kRegistryFlags)).release(),
                                                 RegistryUnref{});
        }).share();
    return kReading;
}

}  // namespace

GroupLayouts::GroupLayouts() = default;

GroupLayouts::~GroupLayouts() = default;

void GroupLayouts::expect() {
    if (!registry_.valid()) {
        registry_ = systemRegistry();
    }
}

LayoutNames GroupLayouts::of(xkb_keymap* keymap, xkb_layout_index_t group) {
    const char* name = keymap ? xkb_keymap_layout_get_name(keymap, group) : nullptr;
    if (name == nullptr || *name == '\0') {
        return {};
    }
    if (name_ != name) {
        name_ = name;
        expect();
        layout_ = searchParsed(registry_.get().get(), name).value_or(LayoutNames{});
    }
    return layout_;
}

}  // namespace garbolin::linux_backend
