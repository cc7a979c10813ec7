// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinuxServices.h"

#include <algorithm>
#include <cstdio>

#include "base/Utf8Encoding.h"
#include "platform/PlatformServices.h"
#include "platform/linux/desktop/FontFamilies.h"
#include "platform/linux/keymap/XkbLog.h"
#include "platform/linux/locale/CharacterNames.h"
#include "platform/linux/locale/Locales.h"
#include "platform/linux/session/X11KeyInput.h"

namespace garbolin::linux_backend {

namespace {

// The presses that the keyboard's source sees itself (a compositor's).
class WatchedKeyPresses final : public NativeKeyInput {
  public:
    explicit WatchedKeyPresses(const LayoutWatch& watch) : watch_(watch) {}
    std::vector<NativeKeyPress> takeKeyPresses() override { return watch_.takeKeyPresses(); }

  private:
    const LayoutWatch& watch_;
};

constexpr std::uint16_t kUsEnglish = 0x0409;
// What Windows reports as the system language when it is a custom locale.
constexpr std::uint16_t kCustomDefaultLocaleId = 0x0C00;

// ShellExecute's answers: above 32 is success; 2 is "file not found".
constexpr std::intptr_t kLaunched = 42;
constexpr std::intptr_t kProgramNotFound = 2;

// The table of known layouts comes first, then the layout's name read as a locale, then US
// English, so the caller always gets a language. The variant plays no part in the guess.
LayoutLanguage languageOfLayoutOrGuess(const std::string& layout, const std::string& variant) {
    if (const auto known = languageOfLayout(layout, variant)) {
        return *known;
    }
    // Many layouts are named after their language.
    LayoutLanguage language;
    const std::uint16_t guessed = languageIdOfLocale(layout);
    language.languageId = guessed != 0 ? guessed : kUsEnglish;
    language.deviceId = language.languageId;
    return language;
}

// The variables that the search for the settings programs reads, as they
// are when the services start.
Environment settingsProgramsEnvironment(const Environment& environment) {
    std::map<std::string, std::string, std::less<>> variables;
    for (const char* name : {"PATH", "XDG_CURRENT_DESKTOP"}) {
        // An unset variable is left out of the copy instead of being stored as empty, so the
        // search can still tell the two apart.
        if (auto value = environment(name)) {
            variables.emplace(name, std::move(*value));
        }
    }
    return fixedEnvironment(std::move(variables));
}

// The device id goes in the high word and the language id in the low one: 0x0409 for both gives
// 0x04090409. keyboardLayoutName takes the high word out again.
std::uint32_t handleOfLanguage(const LayoutLanguage& language) {
    return (std::uint32_t{language.deviceId} << 16) | language.languageId;
}

}  // namespace

// The locale, the code page and the places of the compose data are settled whether or not there is
// a keyboard. The compose table and the list of settings programs are left unread until a method
// needs them.
LinuxServices::LinuxServices(std::optional<ActiveKeyboard> keyboard, Environment environment,
                             std::optional<unsigned> codePage,
                             std::unique_ptr<XkbMessages> xkbMessages)
    : xkbMessages_(xkbMessages ? std::move(xkbMessages) : std::make_unique<XkbMessages>()),
      systemLocale_(systemLocaleName(environment)),
      codePage_(codePage.value_or(0)),
      settingsEnvironment_(settingsProgramsEnvironment(environment)),
      composeLocale_(linux_backend::composeLocale(environment)),
      composeFiles_(linux_backend::userComposeFiles(environment)),
      composePlaces_(linux_backend::composePlaces(environment)) {
    systemLanguageId_ = languageIdOfLocale(systemLocale_);
    // A locale without a Windows id gets the custom id, and the entry in customLocales_ lets
    // localeDisplayName find the locale behind that id later.
    if (systemLanguageId_ == 0) {
        systemLanguageId_ = kCustomDefaultLocaleId;
        customLocales_[kCustomDefaultLocaleId] = systemLocale_;
    }
    // This tests the parameter and not codePage_, so a page given by the caller is kept. The
    // default has to wait until here because it depends on systemLanguageId_, which the lines
    // above settle.
    if (!codePage) {
        codePage_ = CodePage(ansiCodePageOfLanguage(systemLanguageId_));
    }

    // Without a keymap keyboardMap_ stays null, and the key methods answer for that themselves:
    // vkKeyScan gives -1, the scan code is 0 and the key name is empty.
    if (!keyboard || !keyboard->keymap) {
        return;
    }
    layoutWatch_ = std::move(keyboard->watch);
    if (layoutWatch_ && layoutWatch_->seesKeyPresses()) {
        keyInput_ = std::make_unique<WatchedKeyPresses>(*layoutWatch_);
    }
    // The order matters: the kind is read from the model before the string is moved away, and
    // model_ must be filled before useLayout, which passes it to the new KeyboardMap.
    keyboardKind_ = keyboardKindOfModel(keyboard->model);
    model_ = std::move(keyboard->model);
    useLayout(std::move(keyboard->keymap), keyboard->layoutIndex,
              {keyboard->layout, keyboard->variant});
}

// Switches everything that depends on the layout in one go: the handle, the names that
// keyboardLayout compares with, and the keys. It serves both the constructor and
// refreshActiveLayout, so state added for a layout belongs here.
void LinuxServices::useLayout(XkbKeymapPtr keymap, xkb_layout_index_t layout,
                              const LayoutNames& names) {
    const LayoutLanguage language = languageOfLayoutOrGuess(names.layout, names.variant);
    // An id already in customLocales_ is overwritten, and entries of earlier layouts stay, so
    // their ids can still be named after a switch.
    if (!language.localeName.empty()) {
        customLocales_[language.languageId] = std::string(language.localeName);
    }
    layoutHandle_ = handleOfLanguage(language);
    startLayout_ = names;
    const bool spanishNames = isSpanishLanguage(language.languageId);
    keyboardMap_ = std::make_unique<KeyboardMap>(std::move(keymap), layout, model_, spanishNames);
    // Both tables were built from the typing levels of the previous map and are made again on the
    // next request. The compose table stays, since it depends on the locale and not on the layout.
    deadKeys_.reset();
    composeKeys_.reset();
}

// Returns true only when the keys were really replaced. If the watch is missing or gives no group
// or no names, the current layout stays in use.
bool LinuxServices::refreshActiveLayout() {
    if (!layoutWatch_ || !keyboardMap_) {
        return false;
    }
    xkb_keymap* keymap = keyboardMap_->keymap();
    const auto group = layoutWatch_->activeGroup();
    if (!group || layoutWithin(keymap, *group) == keyboardMap_->layout()) {
        return false;
    }
    // The names are fetched before anything is changed, so a source that stops answering here
    // leaves the old layout whole.
    const auto names = layoutWatch_->current();
    if (!names) {
        return false;
    }
    // The keymap still belongs to the current KeyboardMap, so the new owner needs a reference of
    // its own. Without it both maps would release the same one.
    useLayout(XkbKeymapPtr(xkb_keymap_ref(keymap)), layoutWithin(keymap, *group), *names);
    return true;
}

// Asks the watch on each call but changes nothing: after a switch the handle is the new layout's,
// while the keys remain the old ones until refreshActiveLayout runs. When the source gives no
// answer, the stored handle is used.
std::uint32_t LinuxServices::keyboardLayout() const {
    if (!layoutWatch_) {
        return layoutHandle_;
    }
    const auto now = layoutWatch_->current();
    if (!now || *now == startLayout_) {
        return layoutHandle_;
    }
    return handleOfLanguage(languageOfLayoutOrGuess(now->layout, now->variant));
}

std::optional<std::string> LinuxServices::keyboardLayoutName() const {
    if (!keyboardMap_) {
        return std::nullopt;
    }
    // Eight hexadecimal digits and the closing null. The handle 0x04090409 gives 0x0409 after the
    // shift, and so the name "00000409".
    char name[9];
    std::snprintf(name, sizeof name, "%08X", static_cast<unsigned>(keyboardLayout() >> 16));
    return std::string(name);
}

std::int16_t LinuxServices::vkKeyScan(std::uint8_t ansiCharacter) const {
    if (!keyboardMap_) {
        return -1;
    }
    const auto key = keyboardMap_->keyForCharacter(codePage_.toUnicode(ansiCharacter));
    if (!key) {
        return -1;
    }
    // The shift state goes in the high byte and the virtual-key code in the low one, as in
    // Windows' VkKeyScan: Shift (1) with key 0x41 gives 0x0141.
    return static_cast<std::int16_t>((key->shiftState << 8) | key->virtualKey);
}

bool LinuxServices::keyNeedsNumLockOff(std::uint8_t ansiCharacter) const {
    return keyboardMap_ && keyboardMap_->needsNumLockOff(codePage_.toUnicode(ansiCharacter));
}

unsigned LinuxServices::scanCodeOfVirtualKey(unsigned virtualKey) const {
    return keyboardMap_ ? keyboardMap_->scanCodeOfVirtualKey(virtualKey) : 0;
}

std::string LinuxServices::keyNameOfScanCode(unsigned scanCode) const {
    return keyboardMap_ ? keyboardMap_->keyNameOfScanCode(scanCode) : std::string();
}

int LinuxServices::keyboardType(int typeIndex) const {
    switch (typeIndex) {
        case 0:
            return keyboardKind_.type;
        case 2:
            return keyboardKind_.functionKeyClass;
        default:
            return 0;
    }
}

std::optional<std::string> LinuxServices::localeDisplayName(std::uint32_t localeId) const {
    // The custom ids must come first: they hold the locale meant by 0x0C00, and a layout's own
    // locale name takes precedence over the usual one for its id.
    if (const auto custom = customLocales_.find(localeId); custom != customLocales_.end()) {
        return linux_backend::localeDisplayName(custom->second, systemLocale_);
    }
    const auto locale = localeOfLanguageId(localeId);
    if (!locale) {
        return std::nullopt;
    }
    return linux_backend::localeDisplayName(*locale, systemLocale_);
}

std::string LinuxServices::ansiToUtf8(std::uint8_t byte) const {
    return utf8Encode(codePage_.toUnicode(byte));
}

std::optional<std::uint8_t> LinuxServices::unicodeToAnsi(char32_t character) const {
    return codePage_.fromUnicode(character);
}

// Tries the programs in the order found and stops at the first that starts. An empty list gives
// the same answer as a list in which none starts.
std::intptr_t LinuxServices::launchKeyboardSettings(const std::string& /*parameters*/) {
    // The parameters name a Control Panel page; the desktop's program opens
    // its keyboard page by its own arguments.
    for (const SettingsProgram& program : settingsPrograms()) {
        if (startDetached(program)) {
            return kLaunched;
        }
    }
    return kProgramNotFound;
}

const std::vector<SettingsProgram>& LinuxServices::settingsPrograms() const {
    // The optional tells "not searched yet" from "nothing found", so an empty result is kept and
    // the PATH is not searched again.
    if (!settingsPrograms_) {
        settingsPrograms_ = findKeyboardSettingsPrograms(settingsEnvironment_);
    }
    return *settingsPrograms_;
}

std::vector<FontFamily> LinuxServices::fontFamilies() const {
    return listFontFamilies();
}

unsigned LinuxServices::virtualKeyOfKeyEvent(std::uint32_t nativeScanCode,
                                             std::uint32_t nativeVirtualKey) const {
    return keyboardMap_ ? keyboardMap_->virtualKeyOfKeyEvent(nativeScanCode, nativeVirtualKey) : 0;
}

std::optional<DeadKeySequence> LinuxServices::deadKeySequence(std::uint8_t ansiCharacter) const {
    if (!keyboardMap_) {
        return std::nullopt;
    }
    if (!deadKeys_) {
        // Without a dead key no sequence can start: the locale's compose
        // table, which takes longer to read than the whole table to make,
        // is then not read.
        const std::vector<KeyLevel> levels = keyboardMap_->typingLevels();
        const bool anyDeadKey =
            std::any_of(levels.begin(), levels.end(),
                        [](const KeyLevel& level) { return isDeadKeysym(level.keysym); });
        deadKeys_.emplace(levels, anyDeadKey ? composeTable() : nullptr);
    }
    return deadKeys_->sequenceFor(codePage_.toUnicode(ansiCharacter));
}

std::optional<ComposeSequence> LinuxServices::composeSequence(std::uint8_t ansiCharacter) const {
    // The compose key is looked for first, so a layout without one never causes the compose table
    // to be loaded.
    const auto composeKey = keyboardMap_ ? keyboardMap_->composeKey() : std::nullopt;
    if (!composeKey) {
        return std::nullopt;
    }
    if (!composeKeys_) {
        composeKeys_.emplace(keyboardMap_->typingLevels(), composeTable());
    }
    auto keys = composeKeys_->keysFor(codePage_.toUnicode(ansiCharacter));
    if (!keys) {
        return std::nullopt;
    }
    // The compose key is named through its scan code, by the same lookup as any other key, and its
    // shift state tells what must be held while pressing it.
    return ComposeSequence{keyboardMap_->keyNameOfScanCode(composeKey->scanCode),
                           composeKey->shiftState, std::move(*keys)};
}

xkb_compose_table* LinuxServices::composeTable() const {
    // The optional records that loading was tried, so a null table would be kept as well and not
    // loaded again.
    if (!composeTable_) {
        // The table keeps the context it was made in.
        const XkbContextPtr context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
        // The log must be routed before the table is loaded, or messages from the loading would
        // not reach xkbMessages_.
        routeXkbLog(context.get(), xkbMessages_.get());
        composeTable_ =
            loadComposeTable(context.get(), composeLocale_, composeFiles_, composePlaces_);
    }
    return composeTable_->get();
}

bool LinuxServices::composeDataIsReadable() const {
    return composeDataIsSafe(composeFiles_, composePlaces_, composeLocale_);
}

std::string LinuxServices::characterName(char32_t character) const {
    return characterNameOf(character);
}

std::vector<std::string> LinuxServices::takeMessages() {
    std::vector<std::string> messages = xkbMessages_->take();
    messages.insert(messages.end(), std::make_move_iterator(messages_.begin()),
                    std::make_move_iterator(messages_.end()));
    // The strings were moved out above, and clearing the list keeps their emptied remains from
    // being given at the next call.
    messages_.clear();
    return messages;
}

void LinuxServices::tell(std::vector<std::string> messages) {
    messages_.insert(messages_.end(), std::make_move_iterator(messages.begin()),
                     std::make_move_iterator(messages.end()));
}

std::unique_ptr<LinuxServices> makeLinuxServices(const Environment& environment,
                                                 const std::string& keyboardFile,
                                                 const ToolkitDisplay& toolkit) {
    std::vector<std::string> messages;
    // Made before the keyboard because activeKeyboard is given a pointer to it. Moving the
    // unique_ptr into the services later leaves the object at the same address, so that pointer
    // stays valid.
    auto xkbMessages = std::make_unique<XkbMessages>();
    auto keyboard = activeKeyboard(environment, keyboardFile, toolkit, messages, xkbMessages.get());
    auto services = std::make_unique<LinuxServices>(std::move(keyboard), environment, std::nullopt,
                                                    std::move(xkbMessages));
    // The toolkit's X connection takes precedence: useKeyInput replaces any input that the
    // constructor set up from the layout watch. The keymap is passed as null when there is no
    // keyboard.
    if (toolkit.xcbConnection != nullptr) {
        const KeyboardMap* map = services->keyboardMap();
        services->useKeyInput(x11KeyInput(static_cast<xcb_connection_t*>(toolkit.xcbConnection),
                                          map != nullptr ? map->keymap() : nullptr));
    }
    services->tell(std::move(messages));
    return services;
}

}  // namespace garbolin::linux_backend

namespace garbolin {

// Builds the services from the process's own environment and the system's keyboard file. With
// StartOnly, keyboardLayout goes on giving the handle read here and refreshActiveLayout returns
// false.
std::unique_ptr<SystemServices> createPlatformServices(const ToolkitDisplay& display,
                                                       LayoutFollowing following) {
    auto services =
        linux_backend::makeLinuxServices(processEnvironment(), "/etc/default/keyboard", display);
    if (following == LayoutFollowing::StartOnly) {
        services->keepStartLayout();
    }
    return services;
}

}  // namespace garbolin
