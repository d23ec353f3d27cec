/*
 * Raises UTF-8 text to upper case by decoding each character, mapping it and encoding it again.
 * UpperOf searches the three tables in turn, and a character found in none of them comes back
 * unchanged.
 */
#include "Engine/Core/Unicode.h"

namespace Engine {
namespace {

/// Where upper and lower case letters alternate, one after the other.
struct AlternatingRange {
    // Both ends belong to the range.
    char32_t first;
    char32_t last;
    /// Whether the lower case letter of each pair has an odd code.
    bool lowerIsOdd;
};

// The gaps matter. 0x0130 and 0x0131 would pass for a pair, and the parity of lower case changes
// after 0x0138 and after 0x0178.
constexpr AlternatingRange Alternating[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x01CD, 0x01DC, false}, {0x01DE, 0x01EF, true},  {0x01F8, 0x021F, true},
    {0x0222, 0x0233, true},  {0x03D8, 0x03EF, true},  {0x0460, 0x0481, true},  {0x048A, 0x04BF, true},
    {0x04C1, 0x04CE, false}, {0x04D0, 0x052F, true},  {0x1E00, 0x1E95, true},  {0x1EA0, 0x1EFF, true},
};

/// Where a run of lower case letters lies a fixed distance above its upper case run.
struct ShiftedRange {
    char32_t first;
    char32_t last;
    // Subtracted to reach upper case: 0x0451 less 0x50 is 0x0401.
    char32_t shift;
};

// 0x00F7 is left out because it is the division sign, and 0x03C2 because its capital is not 0x20
// below; Singles has that one.
constexpr ShiftedRange Shifted[] = {
    {'a', 'z', 0x20},       {0x00E0, 0x00F6, 0x20}, {0x00F8, 0x00FE, 0x20}, {0x03AD, 0x03AF, 0x25},
    {0x03B1, 0x03C1, 0x20}, {0x03C3, 0x03CB, 0x20}, {0x03CD, 0x03CE, 0x3F}, {0x0430, 0x044F, 0x20},
    {0x0450, 0x045F, 0x50}, {0x0561, 0x0586, 0x30}, {0xFF41, 0xFF5A, 0x20},
};

struct SingleLetter {
    char32_t lower;
    char32_t upper;
};

constexpr SingleLetter Singles[] = {
    {0x00B5, 0x039C}, {0x00FF, 0x0178}, {0x0131, 'I'},    {0x017F, 'S'},    {0x0180, 0x0243},
    {0x03AC, 0x0386}, {0x03C2, 0x03A3}, {0x03CC, 0x038C}, {0x04CF, 0x04C0},
};

char32_t UpperOf(char32_t code) {
    for (const ShiftedRange& range : Shifted) {
        if (code >= range.first && code <= range.last) {
            return code - range.shift;
        }
    }
    for (const AlternatingRange& range : Alternating) {
        if (code >= range.first && code <= range.last) {
            const bool isOdd = (code & 1) != 0;
            // The upper case letter comes just before its lower case one: 0x0101 gives 0x0100,
            // which itself stays, while 0x013A gives 0x0139.
            return isOdd == range.lowerIsOdd ? code - 1 : code;
        }
    }
    for (const SingleLetter& letter : Singles) {
        if (letter.lower == code) {
            return letter.upper;
        }
    }
    return code;
}

} // namespace

// The first byte tells the length and each later one carries six bits: 0xE9 becomes C3 A9.
void AppendCharacter(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string ToUpper(std::string_view text) {
    std::string upper;
    // Only a first estimate, as a broken byte grows into a three-byte replacement character.
    upper.reserve(text.size());
    ForEachCharacter(text, [&](char32_t code) {
        // Caught before UpperOf, which can return only one character.
        if (code == 0x00DF) {
            // German has no single capital in ordinary use; it writes the sharp s as two.
            upper += "SS";
        } else {
            AppendCharacter(upper, UpperOf(code));
        }
    });
    return upper;
}

} // namespace Engine
