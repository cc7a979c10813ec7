/*
 * Returns fixed texts; the key prompt is Spanish or English by flag.
 */
#include "AppTexts.h"

namespace garbolin::core {

std::string_view applicationTitle() {
    return "Garbolin";
}

std::string_view pressAnyKeyText(bool spanishUi) {
    return spanishUi ? "Presione una tecla" : "Press any key";
}

}  // namespace garbolin::core
