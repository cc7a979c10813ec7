// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard-settings program and the font list.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TemporaryFolder.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/desktop/FontFamilies.h"

namespace garbolin::testing {
namespace {

using namespace linux_backend;
namespace fs = std::filesystem;

class DesktopServices : public ::testing::Test {
  protected:
    // The temporary stream closes at the end of its statement, so the script is complete before it
    // is made executable. A plain stream creates files without the execute bit.
    std::string program(const std::string& name, const std::string& script) const {
        const fs::path file = dir_ / name;
        std::ofstream(file) << script;
        fs::permissions(file, fs::perms::owner_all);
        return file.string();
    }

    // Must stay above dir_: members are initialised in declaration order, and dir_ is set from
    // this one.
    const TemporaryFolder folder_{"garbolin-desktop"};
    const fs::path& dir_ = folder_.path();
};

TEST_F(DesktopServices, TheCurrentDesktopsProgramComesFirst) {
    program("gnome-control-center", "#!/bin/sh\n");
    program("xfce4-keyboard-settings", "#!/bin/sh\n");
    // Lacks the execute bit, so three files yield only two programs.
    std::ofstream(dir_ / "kcmshell5") << "not executable";

    const auto programs = findKeyboardSettingsPrograms(
        fixedEnvironment({{"PATH", "relative:" + dir_.string()}, {"XDG_CURRENT_DESKTOP", "XFCE"}}));
    ASSERT_EQ(programs.size(), 2U);
    EXPECT_EQ(programs[0].path, (dir_ / "xfce4-keyboard-settings").string());
    EXPECT_EQ(programs[1].argv, (std::vector<std::string>{"gnome-control-center", "keyboard"}));

    // The variable is a colon-separated list; here the match is its second entry.
    const auto gnome = findKeyboardSettingsPrograms(
        fixedEnvironment({{"PATH", dir_.string()}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}));
    ASSERT_FALSE(gnome.empty());
    EXPECT_EQ(gnome[0].argv[0], "gnome-control-center");
}

TEST_F(DesktopServices, LaunchStartsTheProgramDetachedWithItsArguments) {
    const fs::path marker = dir_ / "started";
    // Writing to a .tmp name and renaming it keeps the wait below from seeing the marker before
    // its text is complete.
    program("gnome-control-center", "#!/bin/sh\necho \"$@\" > " + marker.string() + ".tmp && mv " +
                                        marker.string() + ".tmp " + marker.string() + "\n");
    LinuxServices services(std::nullopt, fixedEnvironment({{"PATH", dir_.string()}}));
    ASSERT_TRUE(services.keyboardSettingsAvailable());
    // Results above 32 mean success. The text passed in is not forwarded: the script receives
    // "keyboard".
    EXPECT_GT(services.launchKeyboardSettings("main.cpl Teclado"), 32);

    // The launch does not wait for the script, so poll for up to 200 × 10 ms, about two seconds.
    for (int i = 0; i < 200 && !fs::exists(marker); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string arguments;
    std::getline(std::ifstream(marker), arguments);
    EXPECT_EQ(arguments, "keyboard");
    // Not our child: nothing is left for us to wait for.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(DesktopServices, ALaunchThatCannotStartIsAFailure) {
    // Executable, but with no #! line, so the lookup accepts it and the failure appears only at
    // launch.
    program("gnome-control-center", "neither a script nor a program\n");
    LinuxServices broken(std::nullopt, fixedEnvironment({{"PATH", dir_.string()}}));
    ASSERT_TRUE(broken.keyboardSettingsAvailable());
    EXPECT_LE(broken.launchKeyboardSettings("main.cpl Teclado"), 32);

    LinuxServices none(std::nullopt, fixedEnvironment({{"PATH", (dir_ / "empty").string()}}));
    EXPECT_FALSE(none.keyboardSettingsAvailable());
    EXPECT_LE(none.launchKeyboardSettings("main.cpl Keyboard"), 32);
}

// A one-glyph bitmap font in BDF, which fontconfig lists as a bitmap face.
std::string bdfFont(const std::string& family) {
    // The rows FF, six times 81, FF draw a hollow 8 by 8 box for code 65, "A".
    return "STARTFONT 2.1\nFONT -misc-" + family +
           "-medium-r-normal--8-80-75-75-c-80-iso10646-1\nSIZE 8 75 75\n"
           "FONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 3\nFAMILY_NAME \"" +
           family +
           "\"\nFONT_ASCENT 8\nFONT_DESCENT 0\nENDPROPERTIES\nCHARS 1\n"
           "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n"
           "FF\n81\n81\n81\n81\n81\n81\nFF\nENDCHAR\nENDFONT\n";
}

TEST_F(DesktopServices, FontFamiliesAreListedOnceWithTheirTypeBits) {
    const fs::path fonts = dir_ / "fonts";
    fs::create_directories(fonts);
    // Regular and Bold share one family, so these three files give two names.
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf"}) {
        fs::copy_file(fs::path("/usr/share/fonts/truetype/dejavu") / face, fonts / face);
    }
    std::ofstream(fonts / "pixel.bdf") << bdfFont("Garbolin Pixel");
    // Naming only this folder and a private cache keeps the system's fonts out of the count.
    std::ofstream(dir_ / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fonts.string() << "</dir><cachedir>"
        << (dir_ / "cache").string() << "</cachedir></fontconfig>\n";

    FcConfig* config = FcConfigCreate();
    ASSERT_TRUE(FcConfigParseAndLoad(
        config, reinterpret_cast<const FcChar8*>((dir_ / "fonts.conf").c_str()), FcTrue));
    ASSERT_TRUE(FcConfigBuildFonts(config));
    auto families = listFontFamilies(config);
    FcConfigDestroy(config);

    // Sorting gives the indexes below a fixed meaning, whatever order fontconfig lists the faces
    // in.
    std::sort(families.begin(), families.end(),
              [](const auto& a, const auto& b) { return a.faceName < b.faceName; });
    ASSERT_EQ(families.size(), 3U);
    EXPECT_EQ(families[0].faceName, "DejaVu Sans");
    EXPECT_EQ(families[0].typeBits, kTrueTypeFontType);
    EXPECT_EQ(families[1].faceName, "DejaVu Sans Mono");
    EXPECT_EQ(families[2].faceName, "Garbolin Pixel");
    EXPECT_EQ(families[2].typeBits, kRasterFontType);
}

}  // namespace
}  // namespace garbolin::testing
