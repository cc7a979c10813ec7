// The services on a real X server, after setxkbmap has set its layout.
// Run on a private Xvfb (scripts/with-xvfb.sh).

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "core/InterfaceLanguage.h"
#include "core/KeyColumn.h"
#include "core/KeyboardPanel.h"
#include "platform/PlatformServices.h"

// Starts setxkbmap as a child process to give the X server a layout, then checks what newly
// created platform services report about it: layout handle, interface language, keyboard type and
// key texts. The layout lives in the server, so each row of the table changes state that the next
// row inherits, and the row order matters.
extern char** environ;

namespace garbolin::testing {
namespace {

void setServerLayout(std::vector<std::string> arguments) {
    // The program name goes in first, before any pointer is taken: inserting can move the strings
    // and would leave the pointers in argv dangling.
    arguments.insert(arguments.begin(), "setxkbmap");
    std::vector<char*> argv;
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawnp(&pid, "setxkbmap", nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    // Waiting for the child ensures the server has its new layout before the caller connects.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

struct ServerCase {
    std::vector<std::string> setxkbmap;
    // For es both 16-bit halves are 0x0C0A; with the cat variant the low half, the language,
    // becomes 0x0403 and spanishUi is false.
    std::uint32_t handle;
    bool spanishUi;
    int keyboardType;
    std::vector<std::pair<std::uint8_t, std::string>> keyTexts;
};

TEST(XServer, ServicesFollowTheServersLayout) {
    const ServerCase cases[] = {
        {{"es"},
         0x0C0A0C0A,
         true,
         4,
         {{64, "AltGr+ 2"},
          {34, "Mayús+ 2"},
          {128, "AltGr+ E"},
          {241, "Ñ"},
          {209, "Mayús+ Ñ"},
          {163, "Mayús+ AltGr+ 3"},
          {225, ""},
          {3, "Ctrl+ C"},
          {1, "Ctrl+ A"}}},
        {{"us"}, 0x04090409, false, 4, {{64, "Shift+ 2"}, {92, "\\"}, {128, ""}, {241, ""}}},
        {{"es", "cat"}, 0x0C0A0403, false, 4, {{64, "AltGr+ 2"}}},
        {{"-model", "jp106", "-layout", "jp"}, 0x04110411, false, 7, {}},
        // Back on the same server; setxkbmap keeps the model.
        {{"es"}, 0x0C0A0C0A, true, 7, {{64, "AltGr+ 2"}}},
    };
    for (const ServerCase& c : cases) {
        SCOPED_TRACE(c.setxkbmap.back());
        setServerLayout(c.setxkbmap);
        // Created anew in each round, after the layout is set.
        const auto services = createPlatformServices();
        EXPECT_EQ(services->keyboardLayout(), c.handle);
        const core::LanguageChoice choice = core::chooseInterfaceLanguage(*services);
        EXPECT_FALSE(choice.layoutNameFailed);
        EXPECT_EQ(choice.spanishUi, c.spanishUi);
        EXPECT_EQ(services->keyboardType(0), c.keyboardType);
        for (const auto& [code, text] : c.keyTexts) {
            EXPECT_EQ(core::keyText(code, *services, choice.spanishUi), text)
                << "code " << int{code};
        }
    }
}

}  // namespace
}  // namespace garbolin::testing
