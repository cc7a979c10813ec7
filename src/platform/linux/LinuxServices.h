// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system services on Linux: the keyboard from XKB, languages from ICU,
// fonts from fontconfig, and the desktop's keyboard settings, answered as
// Windows would answer them on an equivalent system.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Environment.h"
#include "base/NativeKeyInput.h"
#include "base/SystemServices.h"
#include "platform/linux/desktop/KeyboardSettings.h"
#include "platform/linux/keymap/ComposeSequences.h"
#include "platform/linux/keymap/DeadKeySequences.h"
#include "platform/linux/keymap/KeyboardMap.h"
#include "platform/linux/keymap/XkbLog.h"
#include "platform/linux/locale/CodePage.h"
#include "platform/linux/locale/LayoutLanguages.h"
#include "platform/linux/session/KeyboardSource.h"

namespace garbolin::linux_backend {

class LinuxServices : public SystemServices {
  public:
    // `keyboard`: the keymap and its active layout, nothing when there is
    // none. `environment`: the locale variables, PATH and the desktop.
    // `codePage`: the ANSI code page, by default the system language's.
    // `xkbMessages`: where the keyboard's context sends the keyboard
    // library's messages (activeKeyboard's), kept as long as the services;
    // by default a list of their own.
    LinuxServices(std::optional<ActiveKeyboard> keyboard, Environment environment,
                  std::optional<unsigned> codePage = std::nullopt,
                  std::unique_ptr<XkbMessages> xkbMessages = nullptr);

    // The layout active now, when the keyboard's source tells; the one of
    // the start otherwise.
    std::uint32_t keyboardLayout() const override;
    std::optional<std::string> keyboardLayoutName() const override;
    std::int16_t vkKeyScan(std::uint8_t ansiCharacter) const override;
    bool keyNeedsNumLockOff(std::uint8_t ansiCharacter) const override;
    unsigned scanCodeOfVirtualKey(unsigned virtualKey) const override;
    std::string keyNameOfScanCode(unsigned scanCode) const override;
    int keyboardType(int typeIndex) const override;
    std::uint16_t systemDefaultLanguageId() const override { return systemLanguageId_; }
    std::optional<std::string> localeDisplayName(std::uint32_t localeId) const override;
    unsigned ansiCodePage() const override { return codePage_.number(); }
    std::string ansiToUtf8(std::uint8_t byte) const override;
    std::optional<std::uint8_t> unicodeToAnsi(char32_t character) const override;
    bool keyboardSettingsAvailable() const override { return !settingsPrograms().empty(); }
    std::intptr_t launchKeyboardSettings(const std::string& parameters) override;
    std::vector<FontFamily> fontFamilies() const override;
    unsigned virtualKeyOfKeyEvent(std::uint32_t nativeScanCode,
                                  std::uint32_t nativeVirtualKey) const override;
    std::optional<DeadKeySequence> deadKeySequence(std::uint8_t ansiCharacter) const override;
    std::optional<ComposeSequence> composeSequence(std::uint8_t ansiCharacter) const override;
    std::string characterName(char32_t character) const override;
    // The X server's presses when the services were handed the toolkit's
    // X connection (useKeyInput), else the compositor's when they follow
    // a compositor's keyboard; null otherwise.
    NativeKeyInput* nativeKeyInput() override { return keyInput_.get(); }
    void useKeyInput(std::unique_ptr<NativeKeyInput> input) { keyInput_ = std::move(input); }
    bool refreshActiveLayout() override;
    bool composeDataIsReadable() const override;
    // From now on the layout read at the start counts as the active one:
    // the window system is asked no more (and its connection closed).
    void keepStartLayout() { layoutWatch_.reset(); }
    // The keyboard library's messages, then the services' own.
    std::vector<std::string> takeMessages() override;
    // Adds to what takeMessages gives.
    void tell(std::vector<std::string> messages);

    // The keys of the active layout; null without a keymap.
    const KeyboardMap* keyboardMap() const { return keyboardMap_.get(); }

  private:
    // The keys, the handle and the names of the keymap's layout `layout`.
    void useLayout(XkbKeymapPtr keymap, xkb_layout_index_t layout, const LayoutNames& names);

    // First, so that it outlives every keymap, state and table that may
    // still write to it.
    std::unique_ptr<XkbMessages> xkbMessages_;
    std::unique_ptr<KeyboardMap> keyboardMap_;
    std::string model_;
    std::vector<std::string> messages_;
    std::uint32_t layoutHandle_ = 0;
    LayoutNames startLayout_;
    std::unique_ptr<const LayoutWatch> layoutWatch_;
    std::unique_ptr<NativeKeyInput> keyInput_;  // after the watch it may read
    KeyboardKind keyboardKind_;
    std::string systemLocale_;
    std::uint16_t systemLanguageId_ = 0;
    // Ids handed out for locales without a Windows id, with their locale.
    std::map<std::uint32_t, std::string> customLocales_;
    CodePage codePage_;
    // Searched for on the PATH when first asked for: the terminal table
    // never asks.
    const std::vector<SettingsProgram>& settingsPrograms() const;
    Environment settingsEnvironment_;
    mutable std::optional<std::vector<SettingsProgram>> settingsPrograms_;
    std::string composeLocale_;
    std::vector<std::string> composeFiles_;  // the user's own, in their order
    ComposePlaces composePlaces_;
    // Loaded and searched when first asked for: loading the compose table
    // costs more than the rest of the start, and most runs never ask.
    xkb_compose_table* composeTable() const;
    mutable std::optional<XkbComposeTablePtr> composeTable_;
    mutable std::optional<DeadKeySequences> deadKeys_;
    mutable std::optional<ComposeSequences> composeKeys_;
};

// The services for the given environment: the keyboard of the toolkit's
// connection, of its $DISPLAY or $WAYLAND_DISPLAY, or of the keyboard
// configuration (`keyboardFile`, normally /etc/default/keyboard), or a US
// layout.
std::unique_ptr<LinuxServices> makeLinuxServices(const Environment& environment,
                                                 const std::string& keyboardFile,
                                                 const ToolkitDisplay& toolkit = {});

}  // namespace garbolin::linux_backend
