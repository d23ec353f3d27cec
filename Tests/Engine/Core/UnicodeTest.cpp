/*
 * Checks upper-casing of UTF-8 text against a table of pairs, then decoding: malformed bytes, and
 * a round trip through AppendCharacter and ForEachCharacter.
 */
#include "Engine/Core/Unicode.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(Unicode, UpperCaseCoversEveryScriptOfTheGamesLanguages) {
    // One letter may become two, as ß does in STRASSE, so a result can have more characters than
    // its text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"play 42!", "PLAY 42!"},
        {"straße", "STRASSE"},
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"œuvre déjà naïve ÿ", "ŒUVRE DÉJÀ NAÏVE Ÿ"},
        {"año pão não", "AÑO PÃO NÃO"},
        {"città è già", "CITTÀ È GIÀ"},
        {"съешь же ещё", "СЪЕШЬ ЖЕ ЕЩЁ"},
        {"ґанок їжак", "ҐАНОК ЇЖАК"},
        {"άλφα λόγος", "ΆΛΦΑ ΛΌΓΟΣ"},
        {"ｐｌａｙ", "ＰＬＡＹ"},
        {"Tiếng Việt", "TIẾNG VIỆT"},
        // Scripts without case stay as they are.
        {"상점 ショップ 商店 商店", "상점 ショップ 商店 商店"},
        {"ALREADY UPPER ÀÉ ДА", "ALREADY UPPER ÀÉ ДА"},
    };
    for (const auto& [text, upper] : cases) {
        EXPECT_EQ(ToUpper(text), upper) << text;
    }
}

TEST(Unicode, BrokenSequencesBecomeReplacementCharacters) {
    // E4 opens a three-byte sequence and B8 continues it, but the third byte is missing: the two
    // stray bytes give two replacement characters, not one.
    EXPECT_EQ(ToUpper("a\xE4\xB8"), "A\uFFFD\uFFFD");
    std::string text;
    // These take 1, 2, 2, 3 and 4 bytes, so each UTF-8 length makes the round trip.
    for (const char32_t code : {U'a', U'é', U'Ж', U'商', U'\U0001F600'}) {
        AppendCharacter(text, code);
    }
    std::u32string decoded;
    ForEachCharacter(text, [&](char32_t code) { decoded += code; });
    EXPECT_EQ(decoded, U"aéЖ商\U0001F600");
}

} // namespace
