// SPDX-License-Identifier: GPL-3.0-or-later
// A user's Compose file and the two files it may include ("%S/a",
// "%S/b"), from the input's first three fields: vetted and read as the
// program reads them, and searched for the sequences the table shows on
// a Spanish keyboard with a Compose key.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "KeymapChecks.h"
#include "platform/linux/keymap/ComposeFiles.h"
#include "platform/linux/session/KeyboardSource.h"

using namespace garbolin;

namespace {

// Each run writes the input's three fields as files in one temporary folder, has the user file's
// state judged, then builds the table from services whose environment points at those files.
// Folder and keymap are static: made on the first input, shared by later ones, and the files are
// overwritten each time.
class ComposeFolder {
  public:
    ComposeFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "garbolin-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the pattern must be a writable string; it is the
        // folder's name afterwards.
        if (::mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
    }
    ~ComposeFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would remove the folder while the other object still used it.
    ComposeFolder(const ComposeFolder&) = delete;
    ComposeFolder& operator=(const ComposeFolder&) = delete;

    std::string write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return (folder_ / name).string();
    }
    std::string path() const { return folder_.string(); }

  private:
    std::filesystem::path folder_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quietKeymapCompiler();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ComposeFolder folder;
    // Compiled once: the keymap is not what is fuzzed here.
    static const XkbKeymapPtr keymap = [] {
        auto keyboard =
            linux_backend::keyboardFromNames({"evdev", "pc105", "es", "", "compose:ralt"});
        return keyboard ? std::move(keyboard->keymap) : nullptr;
    }();
    // There are always three parts, empty where the input ends early. Zero bytes after the second
    // stay in the last one: "x\0y\0z\0w" gives "x", "y" and "z\0w".
    const std::vector<std::string> parts = fuzzing::fields(data, size, 3);
    const std::string user = folder.write("user", parts[0]);
    folder.write("a", parts[1]);
    folder.write("b", parts[2]);

    const linux_backend::ComposePlaces places{folder.path(), folder.path()};
    const auto state = linux_backend::composeFileState(user, places, "es_ES.UTF-8");
    // The file was written just above, so Missing would mean that the lookup itself went wrong.
    fuzzing::require(state != linux_backend::ComposeFileState::Missing, "compose file state",
                     parts[0]);
    if (!keymap) {
        return 0;
    }
    linux_backend::ActiveKeyboard keyboard;
    // The keyboard gives up its reference when the services go; the extra one keeps the static
    // keymap alive for the next input.
    keyboard.keymap.reset(xkb_keymap_ref(keymap.get()));
    keyboard.model = "pc105";
    keyboard.layout = "es";
    const linux_backend::LinuxServices services(std::move(keyboard),
                                                fixedEnvironment({{"LANG", "es_ES.UTF-8"},
                                                                  {"PATH", "/nonexistent"},
                                                                  {"XCOMPOSEFILE", user},
                                                                  {"HOME", folder.path()},
                                                                  {"XLOCALEDIR", folder.path()}}));
    for (const bool spanishUi : {false, true}) {
        for (const core::TableRow& row : core::withDeadKeySequences(
                 core::buildTableRows(services, spanishUi), services, spanishUi)) {
            fuzzing::requireShownText("key text", row[2]);
        }
    }
    return 0;
}
