// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MessageText.h"
#include "base/SystemServices.h"

namespace garbolin::core {

inline constexpr int kRasterTag = 82;    // 'R'
inline constexpr int kTrueTypeTag = 84;  // 'T'
inline constexpr int kOtherTag = 86;     // 'V'

// The type tag of a family's type bits; the raster bit is tested first.
int fontTypeTag(unsigned typeBits);

enum class FontPicture { TrueType, Raster, Other };
// The picture of an entry's tag: 84 TrueType, 82 raster, anything else other.
FontPicture fontPictureOfTag(int tag);

struct FontEntry {
    std::string name;  // UTF-8
    int tag = kOtherTag;
    friend bool operator==(const FontEntry&, const FontEntry&) = default;
};

// The list control's case-insensitive ordering.
bool fontNameLess(std::string_view a, std::string_view b);

// The font list as the list control holds it after adding every family in
// the order the system reports them: sorted, equal names in arrival order.
// Sorting once keeps start-up linear-logarithmic on systems with thousands
// of families.
std::vector<FontEntry> buildFontList(const std::vector<FontFamily>& families);

// The list's exact search: a whole-name match that ignores case; -1 when
// no entry matches.
int findFontExact(const std::vector<FontEntry>& list, std::string_view name);

// The font chosen at start when present.
inline constexpr std::string_view kPreferredFontName = "Arial";

// Whether a chosen name is refused: exactly "Arial Unicode MS", case
// included.
bool isRefusedFont(std::string_view chosenName);

// The refusal on a plain list: remembers the selected index, selects index
// 2, deletes the remembered entry. Returns the index selected afterwards,
// -1 when no entry is selected (the third entry itself was deleted, or the
// list had no third entry).
int refuseSelectedFont(std::vector<FontEntry>& list, int selectedIndex);

// The refusal's message box (warning icon, OK).
inline constexpr BilingualMessage kFontRefusalMessage = {
    {"Lamentablemente no puedes seleccionar la fuente \"Arial Unicode MS\". Más de uno de sus "
     "caracteres suelen colgar el sistema.\nVamos a retirarla de la lista.",
     "An error occurred when loading Arial Unicode MS. We are removing it from the list."},
    {"Oh oh...", "Oh, oh..."},
};

// The simple message shown when repainting the grid fails.
inline constexpr Bilingual kRepaintFailureMessage = {"Algo salió mal, pruebe con otra fuente.",
                                                     "Something wrong, sorry."};

}  // namespace garbolin::core
