// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Owning handles of the xkbcommon objects, for the Linux services and the
// window's X11 key watch alike: header-only, linked to nothing.

#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace garbolin {

struct XkbContextUnref {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct XkbKeymapUnref {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct XkbStateUnref {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};

using XkbContextPtr = std::unique_ptr<xkb_context, XkbContextUnref>;
using XkbKeymapPtr = std::unique_ptr<xkb_keymap, XkbKeymapUnref>;
using XkbStatePtr = std::unique_ptr<xkb_state, XkbStateUnref>;

// `layout` when the keymap has a layout of that index, else its first: a
// group beyond the keymap's counts as the first.
inline xkb_layout_index_t layoutWithin(xkb_keymap* keymap, xkb_layout_index_t layout) {
    return keymap != nullptr && layout < xkb_keymap_num_layouts(keymap) ? layout : 0;
}

}  // namespace garbolin
