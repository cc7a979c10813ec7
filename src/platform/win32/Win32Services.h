// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "DeadKeys.h"
#include "base/SystemServices.h"

namespace garbolin::win32 {

// SystemServices answered by the Windows API of the running system.
class Win32Services : public SystemServices {
  public:
    std::uint32_t keyboardLayout() const override;
    std::optional<std::string> keyboardLayoutName() const override;
    std::int16_t vkKeyScan(std::uint8_t ansiCharacter) const override;
    unsigned scanCodeOfVirtualKey(unsigned virtualKey) const override;
    std::string keyNameOfScanCode(unsigned scanCode) const override;
    int keyboardType(int typeIndex) const override;
    std::uint16_t systemDefaultLanguageId() const override;
    std::optional<std::string> localeDisplayName(std::uint32_t localeId) const override;
    unsigned ansiCodePage() const override;
    std::string ansiToUtf8(std::uint8_t byte) const override;
    std::optional<std::uint8_t> unicodeToAnsi(char32_t character) const override;
    bool keyboardSettingsAvailable() const override;
    std::intptr_t launchKeyboardSettings(const std::string& parameters) override;
    std::vector<FontFamily> fontFamilies() const override;
    unsigned virtualKeyOfKeyEvent(std::uint32_t nativeScanCode,
                                  std::uint32_t nativeVirtualKey) const override;
    std::optional<DeadKeySequence> deadKeySequence(std::uint8_t ansiCharacter) const override;
    std::string characterName(char32_t character) const override;

  private:
    // Searched when first asked for, on the layout active then: the search
    // presses thousands of keys, and most runs never ask.
    mutable std::optional<DeadKeySequences> deadKeys_;
};

}  // namespace garbolin::win32
