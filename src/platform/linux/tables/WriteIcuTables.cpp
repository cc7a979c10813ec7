// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the tables of IcuTables.h, asking the ICU the program is built
// with: WriteIcuTables OUTPUT.cpp

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/uloc.h>
#include <unicode/utf16.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../IcuLocales.h"

namespace {

// The pages that ansiCodePageOfLanguage names.
constexpr unsigned kCodePages[] = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
// The scans below include this last code point; UChar32 is a signed 32-bit type, so stepping one
// past it to end a loop cannot overflow.
constexpr UChar32 kLastCodePoint = 0x10FFFF;
// Lies above kLastCodePoint, so it can never be taken for a decoded character.
constexpr unsigned long kUndefinedByte = 0xFFFFFFFF;

struct CloseConverter {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// Writes one row: the page number, then 256 entries indexed by byte value. Both failure returns
// come before the first output, so a refused page leaves no half row in `out`.
bool writeCodePage(std::ostream& out, unsigned number) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string name = "windows-" + std::to_string(number);
    const std::unique_ptr<UConverter, CloseConverter> converter(ucnv_open(name.c_str(), &status));
    if (U_FAILURE(status)) {
        return false;
    }
    // By default ICU decodes an undefined byte to a substitute character and reports success.
    // Stopping instead turns it into an error, which the loop below records as kUndefinedByte.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    if (U_FAILURE(status)) {
        return false;
    }
    out << "    {" << number << ", {";
    for (unsigned b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        UChar units[4] = {};
        // A fresh status for each byte: ICU functions do nothing when handed a failed one, so a
        // single undefined byte would otherwise make all later ones look undefined.
        UErrorCode byteStatus = U_ZERO_ERROR;
        ucnv_resetToUnicode(converter.get());
        const int32_t length = ucnv_toUChars(converter.get(), units, 4, &byte, 1, &byteStatus);
        unsigned long c = kUndefinedByte;
        if (U_SUCCESS(byteStatus) && length > 0) {
            int32_t i = 0;
            UChar32 decoded = 0;
            // Joins a surrogate pair, should there be one, into one code point. Byte 0x80 of
            // windows-1252, for instance, is written as 0x20ac.
            U16_NEXT(units, i, length, decoded);
            c = static_cast<unsigned long>(decoded);
        }
        // Back to decimal after each entry, since the next row's page number goes through the same
        // stream.
        out << (b % 8 == 0 ? "\n        " : " ") << "0x" << std::hex << c << std::dec << ',';
    }
    out << "}},\n";
    return true;
}

// Merges neighbouring code points that pass `test` into rows with both ends included, ascending
// and never touching. If 0x41 to 0x43 and 0x45 pass, the rows are {0x41, 0x43} and {0x45, 0x45}.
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
        // Looks one ahead, so that `c` stops on the last member of the run and not behind it.
        while (c + 1 <= kLastCodePoint && test(c + 1)) {
            ++c;
        }
        out << "    {0x" << std::hex << first << ", 0x" << c << std::dec << "},\n";
        ++c;
    }
    out << "};\nconstinit const std::span<const Range> k" << name << "(k" << name << "Rows);\n\n";
}

// Only code points that change get a row, so one missing from the table maps to itself. In the
// lowercase table 0x41 gives {0x41, 0x61}, while 0x61 has no row.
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

// An empty result means that ICU has no name for the id; knownLocaleNames skips those.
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
    // The set drops names that both sources yield and keeps the rest sorted, which also fixes the
    // order of the written rows.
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

// Must accept just the names writeLanguages spells out for its second table: "de" and "fil" pass,
// "de_DE" does not.
bool isBareLanguage(const std::string& name) {
    if (name.size() < 2 || name.size() > 3) {
        return false;
    }
    for (const char c : name) {
        if (c < 'a' || c > 'z') {
            return false;
        }
    }
    return true;
}

void writeLanguages(std::ostream& out) {
    using garbolin::linux_backend::languageIdThroughIcu;
    out << "constexpr NamedLanguage kNamedLanguageRows[] = {\n";
    for (const std::string& name : knownLocaleNames()) {
        // Bare languages are in the table below; a name that does not fit
        // is left to ICU.
        if (isBareLanguage(name) || name.size() >= 24 || name.find('"') != std::string::npos) {
            continue;
        }
        out << "    {{\"" << name << "\"}, 0x" << std::hex << languageIdThroughIcu(name) << std::dec
            << "},\n";
    }
    out << "};\nconstinit const std::span<const NamedLanguage> kNamedLanguages("
           "kNamedLanguageRows);\n\n";

    // This table holds no names; the position is the key. The 676 two-letter codes come first,
    // then the 17576 three-letter ones, each group alphabetical: "de" is at 3 * 26 + 4 = 82, "fil"
    // at 676 + 3599 = 4275.
    out << "constexpr std::uint16_t kBareLanguageRows[] = {";
    std::size_t count = 0;
    for (int letters = 2; letters <= 3; ++letters) {
        const int total = letters == 2 ? 26 * 26 : 26 * 26 * 26;
        for (int index = 0; index < total; ++index) {
            std::string name(static_cast<std::size_t>(letters), 'a');
            // Reads the index as a base-26 number, last letter first: 82 leaves 4 for 'e', then 3
            // for 'd'.
            for (int i = letters - 1, rest = index; i >= 0; --i, rest /= 26) {
                name[static_cast<std::size_t>(i)] = static_cast<char>('a' + rest % 26);
            }
            out << (count % 12 == 0 ? "\n    " : " ") << "0x" << std::hex
                << languageIdThroughIcu(name) << std::dec << ',';
            ++count;
        }
    }
    // Stops the build of the written file if the header's count and the loops above disagree.
    out << "\n};\nstatic_assert(std::size(kBareLanguageRows) == kBareLanguageCount);\n"
           "constinit const std::span<const std::uint16_t> kBareLanguages(kBareLanguageRows);\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: WriteIcuTables OUTPUT.cpp\n", stderr);
        return 2;
    }
    // Collected in memory first, so a code page that fails below ends the run before any file is
    // touched.
    std::ostringstream out;
    out << "// Written by WriteIcuTables from ICU " << U_ICU_VERSION << "; not to be edited.\n"
        << "#include \"IcuTables.h\"\n\n"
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
    writeMappings(out, "Uppercase", [](UChar32 c) { return u_toupper(c); });
    writeMappings(out, "Lowercase", [](UChar32 c) { return u_tolower(c); });
    writeLanguages(out);
    out << "}  // namespace garbolin::linux_backend::icu_tables::data\n";

    // Written whole or not at all, so that a failed run leaves no table
    // behind for the build to take.
    const std::string temporary = std::string(argv[1]) + ".new";
    {
        std::ofstream file(temporary, std::ios::binary);
        file << out.str();
        // Flushing here brings out a late write error, such as a full disk; a failed open is
        // caught too, as the stream stays in its failed state.
        if (!file.flush()) {
            std::fprintf(stderr, "WriteIcuTables: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    // The stream is closed by now, and the temporary name sits in the same folder as the target,
    // so the rename need not copy between file systems.
    if (std::rename(temporary.c_str(), argv[1]) != 0) {
        std::fprintf(stderr, "WriteIcuTables: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
