// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the tables of IcuTables.h, asking the ICU the program is built
// with: WriteIcuTables OUTPUT.cpp

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/uloc.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/SystemServices.h"
#include "platform/linux/locale/IcuLocales.h"

namespace {

// The pages that ansiCodePageOfLanguage names.
constexpr unsigned kCodePages[] = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
constexpr UChar32 kLastCodePoint = 0x10FFFF;
// Marks a byte that the page gives no character. It lies above 0x10FFFF, so it can't be taken for
// a decoded code point.
constexpr unsigned long kUndefinedByte = 0xFFFFFFFF;

// Lets the unique_ptr in writeCodePage close the converter on each of its ways out, early returns
// included.
struct CloseConverter {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// Writes one row: the page's number and 256 code points, the value at position b being what byte b
// decodes to alone. False means that ICU could not open or set up the converter; nothing has been
// written to `out` by then.
bool writeCodePage(std::ostream& out, unsigned number) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string name = "windows-" + std::to_string(number);
    const std::unique_ptr<UConverter, CloseConverter> converter(ucnv_open(name.c_str(), &status));
    if (U_FAILURE(status)) {
        return false;
    }
    // By default ICU puts U+FFFD in place of a byte it cannot map and reports success. With the
    // stop callback such a byte ends in an error, which the loop below turns into kUndefinedByte.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    if (U_FAILURE(status)) {
        return false;
    }
    out << "    {" << number << ", {";
    for (unsigned b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        UChar units[4] = {};
        // A status of its own for each byte: ICU calls return at once when handed a status that
        // has already failed, so a shared one would make every byte after the first undefined one
        // look undefined too.
        UErrorCode byteStatus = U_ZERO_ERROR;
        ucnv_resetToUnicode(converter.get());
        const int32_t length = ucnv_toUChars(converter.get(), units, 4, &byte, 1, &byteStatus);
        unsigned long c = kUndefinedByte;
        if (U_SUCCESS(byteStatus) && length > 0) {
            int32_t i = 0;
            UChar32 decoded = 0;
            // Joins a surrogate pair into one code point, should the byte give two units, so that
            // the row holds whole characters.
            U16_NEXT(units, i, length, decoded);
            c = static_cast<unsigned long>(decoded);
        }
        // Eight values to a line. The stream goes back to decimal after each value, or the next
        // row's page number would come out in hexadecimal.
        out << (b % 8 == 0 ? "\n        " : " ") << "0x" << std::hex << c << std::dec << ',';
    }
    out << "}},\n";
    return true;
}

// Writes the code points that pass `test` as inclusive ranges, ascending and never touching each
// other. If 0x41 to 0x5A pass and 0x40 and 0x5B do not, `first` stays at 0x41 while c climbs to
// 0x5A, and the row is {0x41, 0x5a}.
template <typename Test>
void writeRanges(std::ostream& out, const char* name, Test test) {
    out << "constexpr Range k" << name << "Rows[] = {\n";
    UChar32 c = 0;
    while (c <= kLastCodePoint) {
        if (!test(c)) {
            ++c;
            continue;
        }
        const UChar32 first = c;
        // Looks one ahead, so that c stops on the last code point that passes. The bound comes
        // first, so `test` is never asked about anything past 0x10FFFF.
        while (c + 1 <= kLastCodePoint && test(c + 1)) {
            ++c;
        }
        out << "    {0x" << std::hex << first << ", 0x" << c << std::dec << "},\n";
        ++c;
    }
    out << "};\nconstinit const std::span<const Range> k" << name << "(k" << name << "Rows);\n\n";
}

// Writes just the characters that `map` changes, in ascending order; one without a row maps to
// itself. For the uppercase table 0x61 gives the row {0x61, 0x41}, while 0x41 gives none.
template <typename Map>
void writeMappings(std::ostream& out, const char* name, Map map) {
    out << "constexpr Mapping k" << name << "Rows[] = {\n";
    for (UChar32 c = 0; c <= kLastCodePoint; ++c) {
        if (const UChar32 to = map(c); to != c) {
            out << "    {0x" << std::hex << c << ", 0x" << to << std::dec << "},\n";
        }
    }
    out << "};\nconstinit const std::span<const Mapping> k" << name << "(k" << name << "Rows);\n\n";
}

// Gives the name ICU has for a Windows id, or an empty string when it has none or the name does
// not fit the buffer. The string is made from the returned length, so it does not depend on a
// terminating zero.
std::string lcidLocale(uint32_t id) {
    char buffer[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getLocaleForLCID(id, buffer, sizeof buffer - 1, &status);
    return U_SUCCESS(status) && length > 0 ? std::string(buffer, static_cast<std::size_t>(length))
                                           : std::string();
}

// The names of locales whose ids the tables hold: every locale ICU lists,
// and every one it names for a Windows id.
std::set<std::string> knownLocaleNames() {
    // A set, because many ids name a locale that the list holds already. Its sorted order is also
    // the order of the rows in kNamedLocaleRows.
    std::set<std::string> names;
    for (int32_t i = 0; i < uloc_countAvailable(); ++i) {
        names.insert(uloc_getAvailable(i));
    }
    for (uint32_t id = 1; id <= 0xFFFF; ++id) {
        if (std::string name = lcidLocale(id); !name.empty()) {
            names.insert(name);
        }
    }
    return names;
}

// The ids of the bare languages of two or three small letters, where ICU
// gives one.
void writeBareLanguages(std::ostream& out) {
    using garbolin::linux_backend::languageIdThroughIcu;
    out << "constexpr BareLanguage kBareLanguageRows[] = {\n";
    // Runs on through both lengths, so each name has one number: two letters take 0 to 675, three
    // letters 676 to 18251. "en" is 4 * 26 + 13 = 117, and "aaa" is 676. A reader of the table
    // must number names the same way.
    int number = 0;
    for (int letters = 2; letters <= 3; ++letters) {
        const int total = letters == 2 ? 26 * 26 : 26 * 26 * 26;
        for (int index = 0; index < total; ++index, ++number) {
            std::string name(static_cast<std::size_t>(letters), 'a');
            // Spells the index in base 26, filling the name from its last letter. For 117 the
            // remainder 13 gives 'n', then the 4 that is left gives 'e'.
            for (int i = letters - 1, rest = index; i >= 0; --i, rest /= 26) {
                name[static_cast<std::size_t>(i)] = static_cast<char>('a' + rest % 26);
            }
            if (const std::uint16_t id = languageIdThroughIcu(name); id != 0) {
                out << "    {" << number << ", 0x" << std::hex << id << std::dec << "},\n";
            }
        }
    }
    out << "};\nconstinit const std::span<const BareLanguage> kBareLanguages("
           "kBareLanguageRows);\n\n";
}

// The texts of the tables, each written once, each ended by a zero.
class Texts {
  public:
    // Returns the offset at which the text starts in kTexts. A text seen before keeps its first
    // offset: adding "en", "es" and "en" again to an empty table gives 0, 3 and 0, as each text
    // takes its length and one byte for the zero.
    std::uint32_t add(const std::string& text) {
        const auto [where, added] = starts_.try_emplace(text, static_cast<std::uint32_t>(size_));
        if (added) {
            texts_.push_back(text);
            size_ += text.size() + 1;
        }
        return where->second;
    }
    // An absent text becomes 0xFFFFFFFF in place of an offset and adds nothing to the table.
    std::uint32_t add(const std::optional<std::string>& text) {
        return text ? add(*text) : 0xFFFFFFFF;
    }

    // As octal escapes where a byte is not a plain letter or digit, so
    // that no escape runs into the next character.
    void write(std::ostream& out) const {
        out << "constexpr char kTextRows[] =";
        for (const std::string& text : texts_) {
            out << "\n    \"";
            // The zero is appended here and comes out as \000, so the adjacent literals join into
            // one array whose offsets match those that add() counted.
            for (const char c : text + '\0') {
                const auto byte = static_cast<unsigned char>(c);
                if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                    (byte >= '0' && byte <= '9') || byte == '_' || byte == ' ') {
                    out << c;
                } else {
                    // Always three octal digits, the most that such an escape can take, so a digit
                    // that follows stays a character of its own. Byte 0xC3 is written as \303.
                    out << '\\' << static_cast<char>('0' + (byte >> 6))
                        << static_cast<char>('0' + ((byte >> 3) & 7))
                        << static_cast<char>('0' + (byte & 7));
                }
            }
            out << '"';
        }
        // Without any text the declaration would have no initializer, so an empty literal stands
        // in.
        out << (texts_.empty() ? " \"\"" : "") << ";\n"
            << "constinit const std::span<const char> kTexts(kTextRows);\n\n";
    }

  private:
    // The map finds a text's offset, while the vector keeps the order of adding, which write()
    // must follow for the offsets to hold. `size_` is the offset that the next new text will get.
    std::map<std::string, std::uint32_t> starts_;
    std::vector<std::string> texts_;
    std::size_t size_ = 0;
};

// The ids whose locale their primary language's does not tell.
void writeIdLocales(std::ostream& out, Texts& texts) {
    using garbolin::linux_backend::localeOfLanguageIdThroughIcu;
    out << "constexpr IdLocale kIdLocaleRows[] = {\n";
    for (uint32_t id = 0; id <= 0xFFFF; ++id) {
        const auto locale = localeOfLanguageIdThroughIcu(id);
        const uint32_t primary = garbolin::primaryLanguageOf(id);
        // A primary id gets a row when it has a locale. Any other id gets one only when its answer
        // differs from its primary's, which includes having no locale where the primary has one;
        // that row carries 0xFFFFFFFF.
        if (primary == id ? locale.has_value() : locale != localeOfLanguageIdThroughIcu(primary)) {
            out << "    {0x" << std::hex << id << std::dec << ", " << texts.add(locale) << "},\n";
        }
    }
    out << "};\nconstinit const std::span<const IdLocale> kIdLocales(kIdLocaleRows);\n\n";
}

// The locales whose names are the program's own languages, English and
// Spanish, in each place ICU knows.
std::vector<std::string> displayLocaleNames() {
    std::vector<std::string> names;
    for (int32_t i = 0; i < uloc_countAvailable(); ++i) {
        const std::string name = uloc_getAvailable(i);
        const std::string language = name.substr(0, name.find('_'));
        // Names stop at 15 characters, which with a terminating zero fill 16 bytes.
        if ((language == "en" || language == "es") && name.size() < 16) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Writes four tables tied together by position: a locale's place in `named` is its index in each
// list of display names and in the overrides. To name locale i in a place, look for i in that
// place's run of overrides, and failing that take entry i of its language's list.
void writeDisplayNames(std::ostream& out, Texts& texts) {
    using garbolin::linux_backend::localeDisplayNameThroughIcu;
    const std::set<std::string> named = knownLocaleNames();
    out << "constexpr NamedLocale kNamedLocaleRows[] = {\n";
    for (const std::string& name : named) {
        out << "    {" << texts.add(name) << ", 0x" << std::hex
            << garbolin::linux_backend::languageIdThroughIcu(name) << std::dec << "},\n";
    }
    out << "};\nconstinit const std::span<const NamedLocale> kNamedLocales(kNamedLocaleRows);\n\n";

    // A place names locales mostly as its language does: its own names are
    // written as overrides, and places that name them alike share them.
    const auto namesIn = [&](const std::string& display) {
        std::vector<std::uint32_t> list;
        for (const std::string& name : named) {
            list.push_back(texts.add(localeDisplayNameThroughIcu(name, display)));
        }
        return list;
    };
    const std::map<std::string, std::vector<std::uint32_t>> languageNames = {{"en", namesIn("en")},
                                                                             {"es", namesIn("es")}};
    std::map<std::vector<std::pair<std::uint16_t, std::uint32_t>>, std::uint32_t> overrideStarts;
    std::vector<std::pair<std::uint16_t, std::uint32_t>> overrides;
    out << "constexpr DisplayLocale kDisplayLocaleRows[] = {\n";
    for (const std::string& display : displayLocaleNames()) {
        const std::string language = display.substr(0, display.find('_'));
        const std::vector<std::uint32_t>& base = languageNames.at(language);
        const std::vector<std::uint32_t> list = namesIn(display);
        std::vector<std::pair<std::uint16_t, std::uint32_t>> own;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Comparing offsets is enough, since Texts gives equal texts the same one. Both lists
            // come from namesIn, so they have the same length and order.
            if (list[i] != base[i]) {
                own.emplace_back(static_cast<std::uint16_t>(i), list[i]);
            }
        }
        // The key is the whole run of overrides, and the start offered is the size before the run
        // is appended. A place with the same run as an earlier one points to that one's start and
        // adds no rows.
        const auto [where, added] =
            overrideStarts.try_emplace(own, static_cast<std::uint32_t>(overrides.size()));
        if (added) {
            overrides.insert(overrides.end(), own.begin(), own.end());
        }
        // After the name come the start of the language's list in kDisplayNames, then the start
        // and length of the overrides. The English list is first, at 0, and the Spanish one
        // follows it, so it starts at the number of names in a list.
        out << "    {{\"" << display << "\"}, " << (language == "en" ? 0 : base.size()) << ", "
            << where->second << ", " << own.size() << "},\n";
    }
    out << "};\nconstinit const std::span<const DisplayLocale> kDisplayLocales("
           "kDisplayLocaleRows);\n\n";
    out << "constexpr std::uint32_t kDisplayNameRows[] = {";
    std::size_t count = 0;
    // This order must agree with the starts written in kDisplayLocaleRows, where English is at 0.
    for (const char* language : {"en", "es"}) {
        for (const std::uint32_t text : languageNames.at(language)) {
            out << (count++ % 12 == 0 ? "\n    " : " ") << text << ',';
        }
    }
    out << "\n};\nconstinit const std::span<const std::uint32_t> kDisplayNames("
           "kDisplayNameRows);\n\n";
    out << "constexpr NameOverride kNameOverrideRows[] = {\n";
    for (const auto& [index, text] : overrides) {
        out << "    {" << index << ", " << text << "},\n";
    }
    out << "};\nconstinit const std::span<const NameOverride> kNameOverrides("
           "kNameOverrideRows);\n\n";
}

}  // namespace

// Builds the whole output in memory before it opens a file, so a missing code page ends the run
// with nothing on disk touched. Returns 2 for wrong arguments and 1 for a failure.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: WriteIcuTables OUTPUT.cpp\n", stderr);
        return 2;
    }
    std::ostringstream out;
    out << "// Written by WriteIcuTables from ICU " << U_ICU_VERSION << "; not to be edited.\n"
        << "#include \"platform/linux/locale/IcuTables.h\"\n\n"
        << "namespace garbolin::linux_backend::icu_tables::data {\n\n"
        << "constexpr CodePageRow kCodePageRows[] = {\n";
    for (const unsigned number : kCodePages) {
        if (!writeCodePage(out, number)) {
            std::fprintf(stderr, "WriteIcuTables: ICU has no windows-%u\n", number);
            return 1;
        }
    }
    out << "};\nconstinit const std::span<const CodePageRow> kCodePages(kCodePageRows);\n\n";
    writeRanges(out, "Graphic", [](UChar32 c) { return u_isgraph(c) != 0; });
    writeRanges(out, "Marks", [](UChar32 c) { return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0; });
    // These are ICU's one-to-one mappings: a character whose uppercase is several characters, such
    // as U+00DF, maps to itself here and gets no row.
    writeMappings(out, "Uppercase", [](UChar32 c) { return u_toupper(c); });
    writeMappings(out, "Lowercase", [](UChar32 c) { return u_tolower(c); });
    writeBareLanguages(out);
    Texts texts;
    writeIdLocales(out, texts);
    writeDisplayNames(out, texts);
    // Comes after both writers that add texts, since the array must hold every offset they have
    // handed out.
    texts.write(out);
    out << "}  // namespace garbolin::linux_backend::icu_tables::data\n";

    // Written whole or not at all, so that a failed run leaves no table
    // behind for the build to take.
    const std::string temporary = std::string(argv[1]) + ".new";
    {
        std::ofstream file(temporary, std::ios::binary);
        file << out.str();
        // The flush brings out write errors that buffering would hide until the file is closed. On
        // failure the rename is not reached, and OUTPUT.cpp stays as it was.
        if (!file.flush()) {
            std::fprintf(stderr, "WriteIcuTables: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    // The temporary file is in the same folder as the target, so the rename replaces an older
    // output in one step. The block above has closed the file by now.
    if (std::rename(temporary.c_str(), argv[1]) != 0) {
        std::fprintf(stderr, "WriteIcuTables: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
