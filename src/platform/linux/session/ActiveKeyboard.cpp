// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActiveKeyboard.h"

#include "XkbFolders.h"
#include "platform/linux/keymap/XkbLog.h"

namespace garbolin::linux_backend {

XkbContextPtr newKeymapContext(XkbMessages* messages) {
    // The names are always given explicitly: the XKB_DEFAULT_* variables are
    // read by us, from the environment we are given.
    // The folders of data are those that are safe to read (XkbFolders.h).
    XkbContextPtr context(xkb_context_new(static_cast<xkb_context_flags>(
        XKB_CONTEXT_NO_ENVIRONMENT_NAMES | XKB_CONTEXT_NO_DEFAULT_INCLUDES)));
    routeXkbLog(context.get(), messages);
    if (context) {
        for (const std::string& folder : xkbDataFolders(processEnvironment()).included) {
            xkb_context_include_path_append(context.get(), folder.c_str());
        }
    }
    return context;
}

std::string commaItem(const std::string& list, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = list.find(',', start);
        if (start == std::string::npos) {
            return {};
        }
        ++start;
    }
    return list.substr(start, list.find(',', start) - start);
}

LayoutNames layoutNamesAt(const std::string& layouts, const std::string& variants,
                          std::size_t index) {
    LayoutNames names{commaItem(layouts, index), commaItem(variants, index)};
    const std::size_t open = names.layout.find('(');
    if (open != std::string::npos && names.layout.ends_with(')')) {
        if (names.variant.empty()) {
            names.variant = names.layout.substr(open + 1, names.layout.size() - open - 2);
        }
        names.layout.erase(open);
    }
    return names;
}

}  // namespace garbolin::linux_backend
