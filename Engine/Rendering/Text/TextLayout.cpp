/*
 * Sets text in lines and gives each character a position, with y pointing up. Set decodes the
 * text, then ShrinkToFit settles the font size by breaking lines at one size after another, and
 * PlaceCharacters turns the final lines into positions. The order matters: BreakLines fills the
 * advances and lines that placing reads, and both must belong to the final font size.
 */
#include "Engine/Rendering/Text/TextLayout.h"

#include "Engine/Core/PerApplication.h"
#include "Engine/Core/Unicode.h"
#include "Engine/Rendering/Text/FontLibrary.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\t' || code == '\n' || code == 0x3000;
}

/// Chinese, Japanese and Korean text may break between any two characters.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
           (code >= 0x20000 && code <= 0x2FFFF);
}

} // namespace

int CountCharacters(std::string_view text) {
    int count = 0;
    ForEachCharacter(text, [&](char32_t) { ++count; });
    return count;
}

void TextLayout::Set(std::string_view text, const TextSettings& settings) {
    // The font size is 0 until the first layout, so that even empty text with default settings is
    // laid out once.
    if (_fontSize > 0 && text == _text && settings == _settings) {
        return;
    }
    _text = text;
    _settings = settings;
    _characters.clear();
    ForEachCharacter(text, [&](char32_t code) { _characters.push_back({code, {}, 0}); });
    FontLibrary& fonts = PerApplication<FontLibrary>();
    _missingGlyphs = static_cast<int>(std::ranges::count_if(_characters, [&](const Character& character) {
        // Control characters such as line breaks have no glyph to miss, so they are not counted.
        return character.code >= ' ' && !fonts.HasGlyph(character.code);
    }));
    _fontSize = std::max(settings.fontSize, 0.0f);
    ShrinkToFit();
    PlaceCharacters();
}

bool TextLayout::overflows() const {
    constexpr float Tolerance = 0.01f;
    return (_settings.box.x > 0 && _size.x > _settings.box.x + Tolerance) ||
           (_settings.box.y > 0 && _size.y > _settings.box.y + Tolerance);
}

bool TextLayout::BreakLines(float fontSize) {
    FontLibrary& fonts = PerApplication<FontLibrary>();
    const size_t count = _characters.size();
    // Sums of advances up to each character, so that any stretch is measured at once.
    std::vector<float> before(count + 1, 0);
    for (size_t index = 0; index < count; ++index) {
        _characters[index].advance = fonts.Advance(_characters[index].code) * fontSize;
        before[index + 1] = before[index] + _characters[index].advance;
    }
    const auto widthOf = [&](size_t first, size_t end) {
        // Blanks at the end of a line take no width, so they neither force a break nor shift
        // aligned text.
        while (end > first && IsBlank(_characters[end - 1].code)) {
            --end;
        }
        return before[end] - before[first];
    };
    const bool limited = _settings.wrap && _settings.box.x > 0;
    const float maximum = limited ? _settings.box.x : std::numeric_limits<float>::infinity();

    _lines.clear();
    bool keptWords = true;
    size_t first = 0;
    size_t breakAt = 0;
    for (size_t index = 0; index < count; ++index) {
        const char32_t code = _characters[index].code;
        if (code == '\n') {
            // The line break belongs to the line it ends, so that it gets a position too, but it
            // is left out of the width.
            _lines.push_back({first, index + 1, widthOf(first, index)});
            first = breakAt = index + 1;
            continue;
        }
        // This must come before the ideographic test, because the wide space 0x3000 is in that
        // range as well.
        if (IsBlank(code)) {
            breakAt = index + 1;
            continue;
        }
        if (IsIdeographic(code) && index > first) {
            breakAt = index;
        }
        // With room for four characters of width 1, "ab cdefgh" first breaks after the space, at
        // d. At g, "cdefg" is too wide and has no break inside, so the line ends after f and
        // keptWords turns false. Requiring index > first leaves at least one character on each
        // line, even one wider than the box.
        while (index > first && widthOf(first, index + 1) > maximum) {
            size_t end = breakAt > first ? breakAt : index;
            keptWords = keptWords && breakAt > first;
            _lines.push_back({first, end, widthOf(first, end)});
            first = breakAt = end;
        }
        if (IsIdeographic(code)) {
            breakAt = index + 1;
        }
    }
    // The last line is added even when empty, so empty text has one line and a final line break
    // opens another.
    _lines.push_back({first, count, widthOf(first, count)});
    return keptWords;
}

void TextLayout::ShrinkToFit() {
    const float lineHeight = PerApplication<FontLibrary>().lineHeight() * _settings.lineSpacing;
    // Each try overwrites the lines and advances, so BreakLines has to run again once the size is
    // chosen.
    const auto fits = [&](float size) {
        const bool keptWords = BreakLines(size);
        float widest = 0;
        for (const Line& line : _lines) {
            widest = std::max(widest, line.width);
        }
        const float height = static_cast<float>(_lines.size()) * lineHeight * size;
        return keptWords && (_settings.box.x <= 0 || widest <= _settings.box.x) &&
               (_settings.box.y <= 0 || height <= _settings.box.y);
    };
    if (_settings.minFontSize <= 0 || _settings.minFontSize >= _fontSize || fits(_fontSize)) {
        BreakLines(_fontSize);
        return;
    }
    // Whole steps of a design pixel, so that a label keeps its size while its box changes a little.
    float size = std::floor(_fontSize);
    while (size > _settings.minFontSize && !fits(size)) {
        size -= 1;
    }
    // Rounding down can pass the minimum: from 12.7 with a minimum of 12.5, the size becomes 12
    // and is raised to 12.5. At the minimum the text may still overflow.
    _fontSize = std::max(size, _settings.minFontSize);
    BreakLines(_fontSize);
}

void TextLayout::PlaceCharacters() {
    const FontLibrary& fonts = PerApplication<FontLibrary>();
    const float lineHeight = fonts.lineHeight() * _settings.lineSpacing * _fontSize;
    _size = {0, lineHeight * static_cast<float>(_lines.size())};
    for (const Line& line : _lines) {
        _size.x = std::max(_size.x, line.width);
    }

    const Vector2 box = _settings.box;
    float top = 0;
    using enum VerticalAlignment;
    switch (_settings.verticalAlignment) {
    case Top:
        top = box.y > 0 ? box.y : 0;
        break;
    case Middle:
        // Two lines of height 10 start at 60 in a box 100 high, and at 10 without a box, half
        // above the origin and half below.
        top = (box.y > 0 ? box.y / 2 : 0) + _size.y / 2;
        break;
    case Bottom:
        top = _size.y;
        break;
    }
    // Half the extra spacing goes above the first line, so that spaced text stays centred on its box.
    const float firstBaseline = top - (lineHeight - fonts.lineHeight() * _fontSize) / 2 - fonts.ascent() * _fontSize;
    for (size_t number = 0; number < _lines.size(); ++number) {
        const Line& line = _lines[number];
        float x = 0;
        switch (_settings.alignment) {
        case TextAlignment::Left:
            x = 0;
            break;
        case TextAlignment::Center:
            x = (box.x > 0 ? box.x : 0) / 2 - line.width / 2;
            break;
        case TextAlignment::Right:
            x = (box.x > 0 ? box.x : 0) - line.width;
            break;
        }
        const float baseline = firstBaseline - static_cast<float>(number) * lineHeight;
        for (size_t index = line.first; index < line.end; ++index) {
            _characters[index].position = {x, baseline};
            x += _characters[index].advance;
        }
    }
}

} // namespace Engine
