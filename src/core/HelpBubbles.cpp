// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpBubbles.h"

#include "base/Bilingual.h"

namespace garbolin::core {

namespace {

// Supplies the wording and the screen frame of each help bubble from one set of constant records.
// Both public functions look up their record through the same selector, so a bubble's text and its
// placement cannot come from different entries. The text depends only on the bubble and the
// language flag. The frame is worked out afresh from the rectangles the caller passes in, and
// nothing is kept between calls, so the two can be called in either order.
struct BubbleData {
    Bilingual text;
    // Added to the top of the main window's frame, for every bubble.
    int topOffset;
    // The rest is unused by "What is this?", which keeps its designed left
    // and size.
    int leftOffset;
    // Added to the font list's width, so the bubble widens with that list.
    int widthAddend;
    // Added to half the designed height.
    int heightAddend;
};

// The reference stays valid after the call because the records are static; as plain locals they
// would leave it dangling.
const BubbleData& bubbleData(Bubble bubble) {
    // The numbers fill the fields by position: top 5, left 300, width 50, height 9. Reordering the
    // fields would compile and misplace the bubbles.
    static constexpr BubbleData kFontList = {
        {"Despliega una lista con las fuentes instaladas. ", "Show the fonts enabled."},
        5,
        300,
        50,
        9};
    static constexpr BubbleData kCopyButton = {
        {"Copia el carácter seleccionado al portapapeles.", "Copy to Clipboard"}, 70, 400, 50, 9};
    static constexpr BubbleData kSystemLanguage = {
        {"El idioma de su configuración regional \n(del Panel de control >> Configuración "
         "regional)",
         "It shows the language from \"Regional \"Settings"},
        120,
        300,
        120,
        20};
    static constexpr BubbleData kKeyboardLanguage = {
        {"Idioma y distribución del teclado actual.\nDetermina la forma de acceder a los distintos "
         "caracteres disponibles. \nLa columna de las teclas fue construida con esta información. "
         "Usted puede seleccionar el idioma del teclado que mejor se ajuste a esta distribución "
         "(desde Panel de Control >> Teclado >> Idioma)",
         "Lenguaje and layout for actual keyboard.\nProvides access for the character set."},
        125,
        450,
        250,
        54};
    static constexpr BubbleData kSettingsButton = {
        {"Abre la configuración del Teclado en el Panel de control.",
         "Open keyboard configuration from theControl Panel."},
        140,
        300,
        120,
        20};
    static constexpr BubbleData kKeyboardType = {
        {"Muestra el tipo de teclado instalado", "Show the installed keyboard type."},
        200,
        300,
        120,
        20};
    static constexpr BubbleData kWhatIsThis = {
        {"La tabla muestra los distintos caracteres disponibles, según la fuente (tipo de letra) "
         "seleccionada.\nPresionando una tecla, o combinación, se mostrará el carácter "
         "equivalente.",
         "This grid is showing the set of characters from the selected font. \nPress any key, or "
         "combination."},
        100,
        0,
        0,
        0};
    switch (bubble) {
        case Bubble::FontList:
            return kFontList;
        case Bubble::CopyButton:
            return kCopyButton;
        case Bubble::SystemLanguage:
            return kSystemLanguage;
        case Bubble::KeyboardLanguage:
            return kKeyboardLanguage;
        case Bubble::SettingsButton:
            return kSettingsButton;
        case Bubble::KeyboardType:
            return kKeyboardType;
        // Leaves the switch for the final return, which also gives any value outside the
        // enumerators a record.
        case Bubble::WhatIsThis:
            break;
    }
    return kWhatIsThis;
}

}  // namespace

std::string_view bubbleText(Bubble bubble, bool spanishUi) {
    return bubbleData(bubble).text.pick(spanishUi);
}

Rect bubbleGeometry(Bubble bubble, const Rect& mainWindowFrame, int fontListWidth,
                    const Rect& designedBubbleFrame) {
    const BubbleData& s = bubbleData(bubble);
    Rect frame = designedBubbleFrame;
    frame.top = mainWindowFrame.top + s.topOffset;
    // Only the top follows the main window here; left, width and height stay as designed.
    if (bubble == Bubble::WhatIsThis) {
        return frame;
    }
    // Measured back from the main window's right edge: with left 100, width 800 and offset 300,
    // the bubble starts at 600.
    frame.left = mainWindowFrame.left + mainWindowFrame.width - s.leftOffset;
    frame.width = fontListWidth + s.widthAddend;
    // Integer division drops an odd pixel: a designed height of 61 with addend 9 gives 39.
    frame.height = designedBubbleFrame.height / 2 + s.heightAddend;
    return frame;
}

}  // namespace garbolin::core
