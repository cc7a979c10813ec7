// SPDX-License-Identifier: GPL-3.0-or-later
// garbolin-table: the character table of the system's code page with the
// keys that type each character, printed as the window's Copy command gives
// it for the whole table.

#include <cstdio>
#include <string>
#include <string_view>

#include "TableOutput.h"
#include "TextStream.h"
#include "base/PrintableText.h"
#include "core/InterfaceLanguage.h"
#include "platform/PlatformServices.h"

namespace {

// Runs the command: reads the options, creates the system services, chooses the interface
// language, builds the whole text in memory and writes it once. Messages go to standard error, so
// standard output carries only the requested text. The exit status is 0 on success, 1 when the
// output could not be written and 2 for an unknown option.
constexpr int kBadUsage = 2;

// The help: its description, then what the system adds, then the options.
constexpr std::string_view kHelpDescription =
    "Usage: garbolin-table [--dead-keys] [--info | --help]\n"
    "\n"
    "Prints the 256 codes of the system's 8-bit code page, one line each, with\n"
    "the number to type with Alt on the numeric keypad, the character, the\n"
    "keys that type it on the active keyboard layout and the code in\n"
    "hexadecimal, binary and octal, separated by tabs: the text that Garbolin\n"
    "copies for the whole table, CR LF after each line.\n"
    "\n"
    "On a terminal, the control characters are shown as visible symbols\n"
    "(U+2400 to U+241F, U+2421 for DEL, and <80> to <9F> for the C1 controls)\n"
    "and the lines end with LF alone; to a pipe or a file the text is exactly\n"
    "the copied one.\n"
    "\n";

// A hexadecimal escape takes in every hex digit that follows it, so the character after each
// escaped byte pair must not be one; here it is a comma or a parenthesis.
constexpr std::string_view kHelpOptions =
    "\n"
    "  --dead-keys  also show, for a character no key types, the dead key and\n"
    "               the key after it that type it (\"\xC2\xB4, A\" for \xC3\xA1), else\n"
    "               the Compose key and the keys after it, when the keyboard\n"
    "               has a Compose key (\"Right Alt, ', E\" for \xC3\xA9)\n"
    "  --info       print the system language, the keyboard language, the\n"
    "               keyboard type and the interface language instead\n"
    "  --help, -h   print this help\n";

// The result of the write is dropped: when standard error fails, there is nowhere left to report
// it.
void writeError(std::string_view message) {
    garbolin::cli::writeLines(stderr, "garbolin-table: " + std::string(message) + "\n");
}

// The table as it is; the help and the information as lines of text.
enum class Output { Table, Lines };

// Returns the process's exit status, so callers can return it straight from main.
int writeOutput(std::string_view text, Output output) {
    if (!(output == Output::Table ? garbolin::cli::writeText(stdout, text)
                                  : garbolin::cli::writeLines(stdout, text))) {
        writeError("could not write the output");
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the option loop because help and usage errors write as well.
    garbolin::cli::prepareStandardOutput();
    bool info = false;
    auto keyCells = garbolin::cli::KeyCells::Keys;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h" ||
            garbolin::cli::isSystemHelpOption(argument)) {
            // Ends the program at the first help option: "--info --help" prints the help, while an
            // unknown option placed before it ends with status 2 first.
            return writeOutput(std::string(kHelpDescription)
                                   .append(garbolin::cli::systemHelpText())
                                   .append(kHelpOptions),
                               Output::Lines);
        }
        if (argument == "--info") {
            // Takes precedence over --dead-keys: with both given, the information is printed and
            // the key-cell choice goes unused.
            info = true;
            continue;
        }
        if (argument == "--dead-keys") {
            keyCells = garbolin::cli::KeyCells::WithDeadKeys;
            continue;
        }
        // The argument is escaped and cut to 80 characters, so a line feed in it shows as \x0A and
        // the message stays on one line.
        writeError("unknown option '" + garbolin::printableText(argument) + "' (see --help)");
        return kBadUsage;
    }

    // Created only after the options are accepted, so help and usage errors need no services.
    const auto services =
        garbolin::createPlatformServices({}, garbolin::LayoutFollowing::StartOnly);
    // Each call takes only the messages that have come up since the previous one, so calling it
    // twice repeats nothing.
    const auto writeMessages = [&services] {
        for (const std::string& message : services->takeMessages()) {
            writeError(message);
        }
    };
    writeMessages();
    const garbolin::core::LanguageChoice language =
        garbolin::core::chooseInterfaceLanguage(*services);
    // A failed layout name is reported but does not stop the run; the language chosen is used all
    // the same.
    if (language.layoutNameFailed) {
        writeError(garbolin::core::kLayoutNameFailureMessage);
    }
    const garbolin::cli::Destination destination = garbolin::cli::outputIsTerminal()
                                                       ? garbolin::cli::Destination::Terminal
                                                       : garbolin::cli::Destination::Copy;
    const std::string text =
        info ? garbolin::cli::infoText(*services, language.spanishUi)
             : garbolin::cli::tableText(*services, language.spanishUi, destination, keyCells);
    // The dead-key column loads the compose table, which may have its say.
    writeMessages();
    // The table already has the line ends its destination needs, so it is written as it stands;
    // the information lines end with LF and go through the line writer.
    return writeOutput(text, info ? Output::Lines : Output::Table);
}
