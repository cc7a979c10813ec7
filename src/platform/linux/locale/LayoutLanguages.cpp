// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutLanguages.h"

#include <array>

namespace garbolin::linux_backend {

namespace {

// Turns XKB names into Windows terms: a layout and variant into a language and keyboard id, and a
// model into a keyboard type. languageOfLayout walks a constant table from top to bottom, testing
// variants with matches, and the row helper fills in the ids that an entry leaves out. Order
// carries meaning: a row placed below its layout's "*" row would never be reached. The model is
// judged by its name alone, apart from the layout.
struct Row {
    std::string_view layout;
    // A variant name, a prefix ending in '*', or "*" for every variant.
    std::string_view variant;
    LayoutLanguage language;
};

// A pattern ending in '*' matches by prefix, so "fr*" takes both "fr" and "fr_nodeadkeys"; one
// without it must equal the whole variant. The test for an empty pattern comes first because
// back() needs at least one character.
bool matches(std::string_view pattern, std::string_view variant) {
    if (!pattern.empty() && pattern.back() == '*') {
        return variant.starts_with(pattern.substr(0, pattern.size() - 1));
    }
    return pattern == variant;
}

// A device of 0 stands for "same as the language": "us" gets 0x0409 for both, while "latam" gets
// language 0x580A on keyboard 0x080A. The locale name is kept as a view, so it must be a literal
// or other text that outlives the table.
constexpr Row row(std::string_view layout, std::string_view variant, std::uint16_t language,
                  std::uint16_t device = 0, std::string_view localeName = {}) {
    return {layout, variant, {language, device == 0 ? language : device, localeName}};
}

// The first matching row wins: variants before their layout's "*".
constexpr std::array kRows = {
    // Spanish and the languages of Spain's keyboards.
    row("es", "cat", 0x0403, 0x0C0A),
    row("es", "ast", kCustomLocaleId, 0x0C0A, "ast_ES"),
    row("es", "*", 0x0C0A),
    row("latam", "*", 0x580A, 0x080A),
    // English.
    row("us", "*", 0x0409),
    row("gb", "*", 0x0809),
    row("ie", "*", 0x1809),
    row("au", "*", 0x0C09),
    row("nz", "*", 0x1409),
    row("za", "*", 0x1C09),
    row("ca", "eng", 0x1009),
    row("ca", "*", 0x0C0C),
    // Other European and American layouts.
    row("pt", "*", 0x0816),
    row("br", "*", 0x0416),
    row("fr", "*", 0x040C),
    row("be", "*", 0x080C),
    row("ch", "fr*", 0x100C, 0x100C),
    row("ch", "*", 0x0807),
    row("de", "*", 0x0407),
    row("at", "*", 0x0C07),
    row("it", "*", 0x0410),
    row("nl", "*", 0x0413),
    row("dk", "*", 0x0406),
    row("no", "*", 0x0414),
    row("se", "*", 0x041D),
    row("fi", "*", 0x040B),
    row("is", "*", 0x040F),
    row("ee", "*", 0x0425),
    row("lv", "*", 0x0426),
    row("lt", "*", 0x0427),
    row("pl", "*", 0x0415),
    row("cz", "*", 0x0405),
    row("sk", "*", 0x041B),
    row("hu", "*", 0x040E),
    row("ro", "*", 0x0418),
    row("si", "*", 0x0424),
    row("hr", "*", 0x041A),
    row("rs", "latin*", 0x081A),
    row("rs", "*", 0x0C1A),
    row("ba", "*", 0x141A),
    row("mk", "*", 0x042F),
    row("al", "*", 0x041C),
    row("bg", "*", 0x0402),
    row("gr", "*", 0x0408),
    row("tr", "*", 0x041F),
    row("mt", "*", 0x043A),
    row("ru", "*", 0x0419),
    row("ua", "*", 0x0422),
    row("by", "*", 0x0423),
    // A few others that are common.
    row("il", "*", 0x040D),
    row("ara", "*", 0x0401),
    row("ir", "*", 0x0429),
    row("jp", "*", 0x0411),
    row("kr", "*", 0x0412),
    row("cn", "*", 0x0804),
    row("tw", "*", 0x0404),
    row("th", "*", 0x041E),
    row("vn", "*", 0x042A),
    row("in", "*", 0x0439),
    row("ge", "*", 0x0437),
    row("am", "*", 0x042B),
    row("az", "*", 0x042C),
    row("kz", "*", 0x043F),
};

}  // namespace

// The layout must match exactly. For "es", the variant "cat" stops at 0x0403, while "dvorak"
// passes the "cat" and "ast" rows and ends at "*" with 0x0C0A. "rs" with "latinyz" matches
// "latin*" and gets 0x081A, before the Cyrillic row is reached.
std::optional<LayoutLanguage> languageOfLayout(std::string_view layout, std::string_view variant) {
    for (const Row& r : kRows) {
        if (r.layout == layout && (r.variant == "*" || matches(r.variant, variant))) {
            return r.language;
        }
    }
    return std::nullopt;
}

KeyboardKind keyboardKindOfModel(std::string_view model) {
    // A 101/102-key PC keyboard with 12 function keys: the PC models and
    // those that the evdev rules describe as such keyboards with extra keys.
    constexpr KeyboardKind kEnhanced{4, 4};
    if (model.starts_with("jp106")) {
        return {7, 4};
    }
    // The prefix "pc10" takes in "pc101", "pc102", "pc104" and "pc105"; the other names are
    // compared whole, so "thinkpad60" needs its own test beside "thinkpad".
    if (model.starts_with("pc10") || model == "evdev" || model == "abnt2" ||
        model.starts_with("pc105+") || model == "latitude" || model == "thinkpad" ||
        model == "thinkpad60" || model == "chromebook") {
        return kEnhanced;
    }
    // A model not recognised above, or an empty name, gives zero for both the type and the
    // function key class.
    return {};
}

}  // namespace garbolin::linux_backend
