#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Stands for each byte of a broken UTF-8 sequence.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Calls `visit` with each character of UTF-8 text; a broken sequence gives one replacement character per byte, so
/// nothing is lost silently.
template <class F>
void ForEachCharacter(std::string_view text, F&& visit) {
    size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<uint8_t>(text[index]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool isValid = length > 0 && index + static_cast<size_t>(length) <= text.size();
        for (int part = 1; isValid && part < length; ++part) {
            const auto next = static_cast<uint8_t>(text[index + static_cast<size_t>(part)]);
            isValid = (next >> 6) == 2;
            code = (code << 6) | (next & 0x3F);
        }
        if (!isValid) {
            visit(ReplacementCharacter);
            ++index;
            continue;
        }
        visit(code);
        index += static_cast<size_t>(length);
    }
}

/// Adds the character to `text` in UTF-8.
void AppendCharacter(std::string& text, char32_t code);

/// Upper case as a reader of the game's languages expects it: Latin, Greek, Cyrillic and Armenian letters with all
/// their accents, full-width Latin, and "ß" as "SS". Scripts without case stay as they are.
std::string ToUpper(std::string_view text);

} // namespace Engine
