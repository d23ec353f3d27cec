#pragma once

#include "Engine/Core/Math.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// Everything but the text itself that decides where its characters go.
struct TextSettings {
    /// The size of the box. An axis of zero is unlimited: the text is then aligned around the box's origin.
    Vector2 box;
    float fontSize = 48;
    /// When above zero, text that overflows the box shrinks, down to this size.
    float minFontSize = 0;
    /// Breaks lines between words, between Chinese and Japanese characters, and inside a word that fits no line.
    bool wrap = true;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    float lineSpacing = 1;

    bool operator==(const TextSettings&) const = default;
};

/// UTF-8 text set in lines, in the game's font and its fallbacks. It needs no graphics device.
class TextLayout {
public:
    struct Character {
        char32_t code = 0;
        /// Where its baseline starts, from the box's lower left corner.
        Vector2 position;
        float advance = 0;
    };

    /// Lays the text out. Costs one comparison, and allocates nothing, when neither argument has changed.
    void Set(std::string_view text, const TextSettings& settings);

    /// Every character, blanks and line breaks included.
    std::span<const Character> characters() const { return _characters; }
    int characterCount() const { return static_cast<int>(_characters.size()); }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    /// The widest line, and the height of all lines.
    Vector2 size() const { return _size; }
    /// After shrinking.
    float fontSize() const { return _fontSize; }
    /// True when it does not fit the box even so.
    bool overflows() const;
    /// Characters that none of the fonts can draw; each is shown as a blank.
    int missingGlyphCount() const { return _missingGlyphs; }

private:
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
    };

    /// False when a word had to be broken.
    bool BreakLines(float fontSize);
    void ShrinkToFit();
    void PlaceCharacters();

    std::string _text;
    TextSettings _settings;
    std::vector<Character> _characters;
    std::vector<Line> _lines;
    Vector2 _size;
    float _fontSize = 0;
    int _missingGlyphs = 0;
};

/// The number of characters in UTF-8 text, as TextLayout counts them.
int CountCharacters(std::string_view text);

} // namespace Engine
