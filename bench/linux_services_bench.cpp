// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost of the Linux services: keymap, key search, languages, and the
// font list of a system with thousands of fonts.

#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "TemporaryFolder.h"
#include "core/TableRows.h"
#include "platform/PlatformServices.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/desktop/FontFamilies.h"
#include "platform/linux/keymap/KeyboardMap.h"

namespace {

namespace fs = std::filesystem;
using namespace garbolin::linux_backend;
using garbolin::fixedEnvironment;
using garbolin::XkbContextPtr;
using garbolin::XkbKeymapPtr;

LinuxServices spanishServices() {
    return LinuxServices(keyboardFromNames({"evdev", "pc105", "es", "", ""}),
                         fixedEnvironment({{"LANG", "es_ES.UTF-8"}}));
}

// Compiling the keymap, reading its keys and languages: what the window
// waits for before it shows.
void BM_ServicesFromLayoutNames(benchmark::State& state) {
    for (auto _ : state) {
        LinuxServices services = spanishServices();
        benchmark::DoNotOptimize(services.keyboardLayout());
    }
}
BENCHMARK(BM_ServicesFromLayoutNames)->Unit(benchmark::kMillisecond);

// The real start, from this process's environment (the X server of
// $DISPLAY when there is one).
void BM_CreatePlatformServices(benchmark::State& state) {
    for (auto _ : state) {
        auto services = garbolin::createPlatformServices();
        benchmark::DoNotOptimize(services.get());
    }
}
BENCHMARK(BM_CreatePlatformServices)->Unit(benchmark::kMillisecond);

// The key search alone, on a keymap compiled once: the part of the start
// that is the program's own work.
void BM_KeyboardMapOfKeymap(benchmark::State& state) {
    const auto keyboard = keyboardFromNames({"evdev", "pc105", "es", "", ""});
    if (!keyboard) {
        state.SkipWithError("the Spanish keymap does not compile");
        return;
    }
    for (auto _ : state) {
        KeyboardMap map(XkbKeymapPtr(xkb_keymap_ref(keyboard->keymap.get())), keyboard->layoutIndex,
                        keyboard->model, true);
        benchmark::DoNotOptimize(map.keyForCharacter(U'@'));
    }
}
BENCHMARK(BM_KeyboardMapOfKeymap)->Unit(benchmark::kMicrosecond);

void BM_TableRowsOnXkb(benchmark::State& state) {
    const LinuxServices services = spanishServices();
    for (auto _ : state) {
        auto rows = garbolin::core::buildTableRows(services, true);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_TableRowsOnXkb)->Unit(benchmark::kMicrosecond);

// A font directory of `count` families (small bitmap fonts), with its
// fontconfig cache built once, as fc-cache leaves it on a real system.
class ManyFonts {
  public:
    explicit ManyFonts(int count) : folder_("garbolin-fonts"), dir_(folder_.path()) {
        fs::create_directories(dir_ / "fonts");
        for (int i = 0; i < count; ++i) {
            const std::string family = "Bench Family " + std::to_string(i);
            // Built piece by piece: GCC 12 warns wrongly (-Wrestrict) on
            // "literal" + std::to_string() in optimised builds.
            std::string fileName = "f";
            fileName += std::to_string(i);
            fileName += ".bdf";
            std::ofstream(dir_ / "fonts" / fileName)
                << "STARTFONT 2.1\nFONT -bench-f" << i
                << "-medium-r-normal--8-80-75-75-c-80-iso10646-1\nSIZE 8 75 75\n"
                   "FONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 1\nFAMILY_NAME \""
                << family
                << "\"\nENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 500 0\n"
                   "DWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\nFF\n81\n81\n81\n81\n81\n81\nFF\nENDCHAR\n"
                   "ENDFONT\n";
        }
        std::ofstream(dir_ / "fonts.conf")
            << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << (dir_ / "fonts").string()
            << "</dir><dir>/usr/share/fonts</dir><cachedir>" << (dir_ / "cache").string()
            << "</cachedir></fontconfig>\n";
        FcConfigDestroy(load());  // builds the cache
    }
    FcConfig* load() const {
        FcConfig* config = FcConfigCreate();
        FcConfigParseAndLoad(
            config, reinterpret_cast<const FcChar8*>((dir_ / "fonts.conf").c_str()), FcTrue);
        FcConfigBuildFonts(config);
        return config;
    }

  private:
    garbolin::testing::TemporaryFolder folder_;
    fs::path dir_;
};

// Loading the configuration and its caches, then listing: a cold start.
void BM_FontFamiliesColdStart(benchmark::State& state) {
    const ManyFonts fonts(static_cast<int>(state.range(0)));
    std::size_t families = 0;
    for (auto _ : state) {
        FcConfig* config = fonts.load();
        families = listFontFamilies(config).size();
        FcConfigDestroy(config);
    }
    state.counters["families"] = static_cast<double>(families);
}
BENCHMARK(BM_FontFamiliesColdStart)->Arg(3000)->Unit(benchmark::kMillisecond);

// Listing alone, on a configuration already loaded.
void BM_FontFamiliesList(benchmark::State& state) {
    const ManyFonts fonts(static_cast<int>(state.range(0)));
    FcConfig* config = fonts.load();
    std::size_t families = 0;
    for (auto _ : state) {
        families = listFontFamilies(config).size();
    }
    FcConfigDestroy(config);
    state.counters["families"] = static_cast<double>(families);
}
BENCHMARK(BM_FontFamiliesList)->Arg(3000)->Unit(benchmark::kMillisecond);

// Turning the dead-key sequences on: the locale's compose table loaded and
// every dead key fed with every key. Paid when first asked for, never at
// start.
void BM_DeadKeySequencesFirstAsked(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const LinuxServices services = spanishServices();
        state.ResumeTiming();
        benchmark::DoNotOptimize(services.deadKeySequence(0xE1));
    }
}
BENCHMARK(BM_DeadKeySequencesFirstAsked)->Unit(benchmark::kMillisecond);

// The search alone, on a compose table loaded once.
void BM_DeadKeySearch(benchmark::State& state) {
    const LinuxServices services = spanishServices();
    const std::vector<KeyLevel> levels = services.keyboardMap()->typingLevels();
    const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    const XkbComposeTablePtr table = loadComposeTable(context.get(), "es_ES.UTF-8");
    for (auto _ : state) {
        const DeadKeySequences sequences(levels, table.get());
        benchmark::DoNotOptimize(sequences.sequenceFor(U'\u00E1'));
    }
    state.counters["levels"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_DeadKeySearch)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The layout handle asked of the X server of $DISPLAY at the moment of the
// call (the About box asks it each time it opens).
void BM_LayoutHandleOfTheMoment(benchmark::State& state) {
    const auto services = garbolin::createPlatformServices();
    for (auto _ : state) {
        benchmark::DoNotOptimize(services->keyboardLayout());
    }
}
BENCHMARK(BM_LayoutHandleOfTheMoment)->Unit(benchmark::kMicrosecond);

}  // namespace
