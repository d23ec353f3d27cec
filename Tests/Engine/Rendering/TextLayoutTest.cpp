/*
 * Checks how text is laid out, by looking at the positions, line counts and sizes of the layout
 * without drawing it. Box sizes are mostly derived from widths measured with WidthOf, so the tests
 * do not depend on the exact metrics of the font. Heights grow upwards: a later line has a lower
 * baseline.
 */
#include "Engine/Rendering/Text/TextLayout.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace {

class TextLayouts : public EngineTest {
protected:
    static float WidthOf(std::string_view text, float fontSize = 40) {
        TextLayout layout;
        layout.Set(text, {.fontSize = fontSize, .wrap = false});
        return layout.size().x;
    }
    /// The characters that begin each line, told by their baselines.
    static std::string LineStarts(const TextLayout& layout) {
        std::string starts;
        float baseline = std::numeric_limits<float>::max();
        for (const TextLayout::Character& character : layout.characters()) {
            // The characters are walked in reading order, and a baseline lower than the last by
            // more than rounding starts a line. Codes outside ASCII are shown as '*'.
            if (character.position.y < baseline - 0.01f) {
                baseline = character.position.y;
                starts += static_cast<char>(character.code < 128 ? character.code : '*');
            }
        }
        return starts;
    }
};

TEST_F(TextLayouts, WrapsBetweenWordsAndInsideWordsThatFitNoLine) {
    const float twoWords = WidthOf("aaa bbb");
    TextLayout layout;
    // The box has room for two words and one unit to spare, so "ccc" moves down. Its height of
    // zero sets no limit, as the check for overflow below confirms.
    layout.Set("aaa bbb ccc", {.box = {twoWords + 1, 0}, .fontSize = 40, .alignment = TextAlignment::Left});
    EXPECT_EQ(layout.lineCount(), 2);
    EXPECT_EQ(LineStarts(layout), "ac");
    // Spaces keep their places in the list: "aaa bbb " takes indices 0 to 7, so 8 is the first
    // "c".
    EXPECT_FLOAT_EQ(layout.characters()[8].position.x, 0);
    EXPECT_FALSE(layout.overflows());

    layout.Set("aaaaaaaaaa", {.box = {WidthOf("aaa") + 0.5f, 0}, .fontSize = 40, .alignment = TextAlignment::Left});
    // Three letters fit on a line, so ten make lines of 3, 3, 3 and 1.
    EXPECT_EQ(layout.lineCount(), 4);

    layout.Set("one\ntwo", {.fontSize = 40});
    EXPECT_EQ(LineStarts(layout), "ot");
    layout.Set("no wrapping here", {.box = {10, 0}, .fontSize = 40, .wrap = false});
    EXPECT_EQ(layout.lineCount(), 1);
    EXPECT_TRUE(layout.overflows());
}

TEST_F(TextLayouts, BreaksBetweenChineseCharacters) {
    TextLayout layout;
    // There is no space to break at, yet the four characters must split into two and two.
    layout.Set("中文字符", {.box = {WidthOf("中文") + 1, 0}, .fontSize = 40});
    EXPECT_EQ(layout.lineCount(), 2);
    EXPECT_GT(layout.characters()[0].advance, 0);
}

TEST_F(TextLayouts, AlignsLinesInTheBox) {
    const float width = WidthOf("ab");
    // With a text 50 wide, for example, the starts would be 0, 125 and 250.
    const std::vector<std::pair<TextAlignment, float>> cases{
        {TextAlignment::Left, 0}, {TextAlignment::Center, (300 - width) / 2}, {TextAlignment::Right, 300 - width}};
    for (const auto& [alignment, start] : cases) {
        TextLayout layout;
        layout.Set("ab", {.box = {300, 200}, .fontSize = 40, .alignment = alignment});
        EXPECT_NEAR(layout.characters()[0].position.x, start, 0.01f);
    }
    TextLayout top;
    top.Set("ab", {.box = {300, 200}, .fontSize = 40, .verticalAlignment = VerticalAlignment::Top});
    TextLayout bottom;
    bottom.Set("ab", {.box = {300, 200}, .fontSize = 40, .verticalAlignment = VerticalAlignment::Bottom});
    // Both layouts have the same distance from the text's top to its first baseline, so it cancels
    // out and leaves the free height of the box.
    EXPECT_NEAR(top.characters()[0].position.y - bottom.characters()[0].position.y, 200 - top.size().y, 0.01f);
    EXPECT_LT(top.characters()[0].position.y, 200);
    EXPECT_GT(bottom.characters()[0].position.y, 0);

    TextLayout unlimited;
    unlimited.Set("ab", {.fontSize = 40});
    // Without a box there are no edges to align to, and by default the text is centred on x = 0.
    EXPECT_NEAR(unlimited.characters()[0].position.x, -width / 2, 0.01f);
}

TEST_F(TextLayouts, ShrinksToFitDownToTheLeastSize) {
    const float wide = WidthOf("a long sentence", 40);
    TextLayout layout;
    layout.Set("a long sentence", {.box = {wide / 2, 60}, .fontSize = 40, .minFontSize = 10});
    EXPECT_LT(layout.fontSize(), 40);
    EXPECT_GE(layout.fontSize(), 10);
    EXPECT_FALSE(layout.overflows());

    // The box is far too small even at the least size, so the text stops shrinking at 30 and
    // reports that it overflows.
    layout.Set("a long sentence", {.box = {wide / 20, 10}, .fontSize = 40, .minFontSize = 30});
    EXPECT_EQ(layout.fontSize(), 30);
    EXPECT_TRUE(layout.overflows());
}

TEST_F(TextLayouts, CountsCharactersAsTheLayoutDoes) {
    // Ten bytes but seven characters: the accented letter takes two bytes and the Chinese one
    // three.
    EXPECT_EQ(CountCharacters("h\xC3\xA9llo \xE4\xB8\xAD"), 7);
    // A broken sequence is one character for each byte, so counting never runs past the text.
    EXPECT_EQ(CountCharacters("a\xE4\xB8"), 3);
    TextLayout layout;
    layout.Set("h\xC3\xA9llo \xE4\xB8\xAD", {});
    EXPECT_EQ(layout.characterCount(), 7);
}

TEST_F(TextLayouts, ReportsTheCharactersThatNoFontCanDraw) {
    TextLayout layout;
    // Latin with accents, Cyrillic, Hangul, kana and Chinese, as the game's languages write them.
    layout.Set("Zażółć Straße Привет 안녕하세요 こんにちは 简体 繁體\n", {});
    // The line break at the end has no glyph either, but must not be counted as missing.
    EXPECT_EQ(layout.missingGlyphCount(), 0);
    // Two characters from the last private use plane, which no font of the game draws.
    layout.Set("a\U0010FFFD b\U0010FFFC", {});
    EXPECT_EQ(layout.missingGlyphCount(), 2);
}

} // namespace
