// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterNames.h"

#include <array>
#include <cstdint>

#include "IcuLibrary.h"

namespace garbolin::linux_backend {

namespace {

// Asks ICU for a character's name, first the Unicode name and then, if that is empty, the extended
// one. Failures end as an empty string, whether ICU is unavailable, reports an error or has no
// name.
std::string charName(const IcuCommon& icu, char32_t character, UCharNameChoice choice) {
    std::array<char, 128> buffer{};
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = icu.charName(static_cast<UChar32>(character), choice, buffer.data(),
                                             static_cast<std::int32_t>(buffer.size()), &status);
    // A name must leave room for its terminator: 127 characters is the longest accepted, and a
    // longer one counts as none rather than being cut.
    if (U_FAILURE(status) || length <= 0 || length >= static_cast<std::int32_t>(buffer.size())) {
        return std::string();
    }
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace

std::string characterNameOf(char32_t character) {
    const IcuCommon* icu = IcuCommon::get();
    if (icu == nullptr) {
        return std::string();
    }
    std::string name = charName(*icu, character, U_UNICODE_CHAR_NAME);
    return name.empty() ? charName(*icu, character, U_EXTENDED_CHAR_NAME) : name;
}

}  // namespace garbolin::linux_backend
