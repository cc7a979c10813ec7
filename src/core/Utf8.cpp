#include "Utf8.h"

#include "platform/Utf8Encoding.h"
namespace garbolin::core {

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        // Every byte except a continuation byte (10xxxxxx) starts a character.
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

std::string utf8Encode(char32_t character) {
    return garbolin::utf8Encode(character);
}

}  // namespace garbolin::core
