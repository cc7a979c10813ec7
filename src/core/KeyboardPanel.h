// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "MessageText.h"
#include "base/SystemServices.h"

namespace garbolin::core {

// The keyboard-type name for the value of type index 0 ("Desconocido" /
// "Unknown" outside 1 to 7).
std::string_view keyboardTypeName(int keyboardType, bool spanishUi);

// The sentence for the function-key class (type index 2), empty outside
// 1 to 7.
std::string_view functionKeySentence(int functionKeyClass, bool spanishUi);

// Label4's text: the type name followed by the function-key sentence.
std::string keyboardTypeText(const SystemServices& services, bool spanishUi);

// The locale-name list lookup: the text is parsed as a decimal number (0
// when it is not one) and the display name of that locale id returned, or
// "<unknown>" when the system does not list it.
std::string localeNameOfDecimalText(const SystemServices& services, std::string_view decimalText);

// Label1: the name of the system's default language.
std::string systemLanguageName(const SystemServices& services);

// Label6: the name of the active keyboard layout's language (low word of
// the layout handle).
std::string keyboardLanguageName(const SystemServices& services);

// Whether the keyboard-settings button stays visible.
bool keyboardSettingsButtonVisible(const SystemServices& services);

// The parameters of the two launches, in the order they are tried.
inline constexpr std::string_view kFirstKeyboardSettingsParameters = "main.cpl Teclado";
inline constexpr std::string_view kSecondKeyboardSettingsParameters = "main.cpl Keyboard";

// Runs the launches in order; nothing when one succeeded, otherwise the
// error message to show (caption "***").
std::optional<MessageText> openKeyboardSettings(SystemServices& services, bool spanishUi);

}  // namespace garbolin::core
