// SPDX-License-Identifier: GPL-3.0-or-later
// The layout registry's descriptions: a description (the input's first
// field, as a keymap's group name gives it) looked up in the system's
// registry and in a registry whose XML is the rest of the input.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzChecks.h"
#include "platform/linux/session/LayoutDescriptions.h"

using namespace garbolin;

namespace {

// A folder of XKB data of the run's own, removed at exit.
class RegistryFolder {
  public:
    RegistryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "garbolin-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            root_ = pattern;
            std::filesystem::create_directories(root_ / "rules");
        }
    }
    ~RegistryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    RegistryFolder(const RegistryFolder&) = delete;
    RegistryFolder& operator=(const RegistryFolder&) = delete;

    std::string withRegistry(const std::string& xml) const {
        std::ofstream(root_ / "rules/evdev.xml", std::ios::binary) << xml;
        return root_.string();
    }

  private:
    std::filesystem::path root_;
};

void checkFound(const std::optional<linux_backend::LayoutNames>& found, std::string_view source) {
    if (found) {
        fuzzing::require(found->layout.find('\0') == std::string::npos, "layout found", source);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const RegistryFolder folder;
    const std::vector<std::string> parts = fuzzing::fields(data, size, 2);
    const std::string& description = parts[0];
    checkFound(linux_backend::layoutOfDescription(description), description);
    checkFound(linux_backend::layoutOfDescriptionIn(folder.withRegistry(parts[1]), description),
               parts[1]);
    return 0;
}
