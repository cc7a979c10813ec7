// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32Services.h"

#include <windows.h>

#include <shellapi.h>

#include <iterator>

#include "AnsiText.h"
#include "CharacterNames.h"
#include "ControlPanel.h"
#include "DisplayFonts.h"

namespace garbolin::win32 {

std::uint32_t Win32Services::keyboardLayout() const {
    // The handle is pointer-sized; its low 32 bits are the input-locale id.
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(GetKeyboardLayout(0)));
}

std::optional<std::string> Win32Services::keyboardLayoutName() const {
    char name[KL_NAMELENGTH + 1] = {};
    if (!GetKeyboardLayoutNameA(name)) {
        return std::nullopt;
    }
    return std::string(name);
}

std::int16_t Win32Services::vkKeyScan(std::uint8_t ansiCharacter) const {
    return VkKeyScanA(static_cast<CHAR>(ansiCharacter));
}

unsigned Win32Services::scanCodeOfVirtualKey(unsigned virtualKey) const {
    return MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC);
}

std::string Win32Services::keyNameOfScanCode(unsigned scanCode) const {
    char name[256] = {};
    const LONG keyParameter = static_cast<LONG>((scanCode & 0xFFu) << 16);
    const int length = GetKeyNameTextA(keyParameter, name, static_cast<int>(sizeof name));
    if (length <= 0) {
        return {};
    }
    return win32::ansiToUtf8(std::string_view(name, static_cast<std::size_t>(length)));
}

int Win32Services::keyboardType(int typeIndex) const {
    return GetKeyboardType(typeIndex);
}

std::uint16_t Win32Services::systemDefaultLanguageId() const {
    return GetSystemDefaultLangID();
}

std::optional<std::string> Win32Services::localeDisplayName(std::uint32_t localeId) const {
    // Only the locales the system lists: a plain id with its default sort,
    // supported here, and not one of the aliases (user default, system
    // default, ...) that merely stand for another locale.
    if (localeId > 0xFFFF || !IsValidLocale(localeId, LCID_SUPPORTED)) {
        return std::nullopt;
    }
    wchar_t localeName[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(localeId, localeName, LOCALE_NAME_MAX_LENGTH, 0) == 0 ||
        LocaleNameToLCID(localeName, 0) != localeId) {
        return std::nullopt;
    }
    wchar_t displayName[256] = {};
    const int length = GetLocaleInfoW(localeId, LOCALE_SLOCALIZEDDISPLAYNAME, displayName,
                                      static_cast<int>(std::size(displayName)));
    if (length <= 1) {
        return std::nullopt;
    }
    // The length counts the terminating zero.
    return wideToUtf8(std::wstring_view(displayName, static_cast<std::size_t>(length - 1)));
}

unsigned Win32Services::ansiCodePage() const {
    return GetACP();
}

std::string Win32Services::ansiToUtf8(std::uint8_t byte) const {
    const char character = static_cast<char>(byte);
    return win32::ansiToUtf8(std::string_view(&character, 1));
}

std::optional<std::uint8_t> Win32Services::unicodeToAnsi(char32_t character) const {
    return unicodeToAnsiByte(character);
}

bool Win32Services::keyboardSettingsAvailable() const {
    return existingControlPanelPath().has_value();
}

std::intptr_t Win32Services::launchKeyboardSettings(const std::string& parameters) {
    // By the full path that was tested, so that no control.exe of the
    // current folder or of PATH can answer instead.
    const auto program = existingControlPanelPath();
    if (!program) {
        return ERROR_FILE_NOT_FOUND;
    }
    const std::string ansiParameters = utf8ToAnsi(parameters);
    // The settings open from the window the user clicked in, the thread's
    // active one; the shell's own messages are then owned by it.
    HINSTANCE result = ShellExecuteA(GetActiveWindow(), "open", program->c_str(),
                                     ansiParameters.c_str(), nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<std::intptr_t>(result);
}

std::vector<FontFamily> Win32Services::fontFamilies() const {
    return displayFontFamilies();
}

unsigned Win32Services::virtualKeyOfKeyEvent(std::uint32_t /*nativeScanCode*/,
                                             std::uint32_t nativeVirtualKey) const {
    // Windows hands the virtual key with the event; codes are below 256.
    return nativeVirtualKey <= 0xFF ? nativeVirtualKey : 0;
}

std::optional<DeadKeySequence> Win32Services::deadKeySequence(std::uint8_t ansiCharacter) const {
    const char byte = static_cast<char>(ansiCharacter);
    wchar_t character = 0;
    if (MultiByteToWideChar(CP_ACP, 0, &byte, 1, &character, 1) != 1) {
        return std::nullopt;
    }
    if (!deadKeys_) {
        deadKeys_.emplace(GetKeyboardLayout(0));
    }
    return deadKeys_->sequenceFor(character);
}

std::string Win32Services::characterName(char32_t character) const {
    return characterNameOf(character);
}

}  // namespace garbolin::win32
