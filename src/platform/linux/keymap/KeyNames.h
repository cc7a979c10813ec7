// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of a layout's keys, as Windows' key-name call gives them: a key
// with a role by its role, a character key by what its key cap shows, else
// by its place; keys that would share a name get their place added.

#include <span>

#include "KeyboardKeys.h"

namespace garbolin::linux_backend {

// Sets the name of every key, in Spanish when `spanishNames` is set.
void nameKeys(xkb_keymap* keymap, xkb_layout_index_t layout, std::span<KeyboardKey> keys,
              bool spanishNames);

}  // namespace garbolin::linux_backend
