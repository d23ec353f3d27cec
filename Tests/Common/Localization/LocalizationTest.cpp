/*
 * Boots a headless engine with a small text table and checks which language the localization
 * service chooses, stores and shows, and how labels in a scene follow it. The fixture writes the
 * content files first; BootOn then sets the system language for the next host and boots, and the
 * service is resolved from the container of the scene Boot. The label scenes name Boot as their
 * parent to reach the same service. The settings store outlives a boot, so a language chosen
 * before one is found after it, and the test of first starts has to clear it.
 */
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Text/TextRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/SettingsStore.h"
#include "Engine/Ui/Text.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizationService.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizationTypes.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizeLabel.h"
#include "_KelmaroCommon/Scripts/Storage/PrefsStorage.h"

using namespace Engine;
using namespace Kelmaro::Common;
using testing::ElementsAre;

namespace {

/// Gives the container the settings store that the localization needs.
class StorageForLabels final : public Asset, public IInstaller {
public:
    void InstallBindings(Container& container) override { container.Bind<IStorageService, PrefsStorage>(); }
};

// The rows cover the edge cases: a code given twice, an empty code and rows without some
// languages. In this raw string \\n is a backslash escaped for JSON, so the loaded text holds a
// backslash and an n, which the service has to turn into a line break.
constexpr std::string_view Table = R"({"type": "LocalizationStorage", "localizations": [
    {"code": "play", "textEN_US": "Play", "textDE": "Spielen", "textRU": "Играть", "textPTBR": "Jogar"},
    {"code": "street", "textEN_US": "Street", "textDE": "Straße", "textRU": "Улица"},
    {"code": "play", "textEN_US": "Second row", "textDE": "Zweite Zeile"},
    {"code": "", "textEN_US": "No code"},
    {"code": "two_lines", "textEN_US": "First\\nSecond", "textDE": "Erste\\nZweite"},
    {"code": "stage", "textEN_US": "Stage {0} of {1}", "textDE": "Etappe {0} von {1}"},
    {"code": "only_english", "textEN_US": "English only"}]})";

/// A scene whose container binds the localization over the table, and a few labels that use it.
class LocalizationTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterLocalizationTypes(types);
        types.Add<StorageForLabels>();
    }

    std::unique_ptr<HeadlessHost> MakeHost() override {
        auto made = EngineTest::MakeHost();
        made->language = systemLanguage;
        return made;
    }

    void SetUp() override {
        content.Write("Text/Table.json", Table);
        content.Write("Config/Storage.json", R"({"type": "StorageForLabels"})");
        WriteInstaller(R"(["en_US", "DE", "RU", "PTBR"])", "en_US");
        content.Write("Project.json", R"({"productName": "Test", "scenes": ["Boot"]})");
        content.Write("Scenes/Boot.json", R"({"objects": [{"name": "Wiring", "components": {"SceneContainer":
            {"installers": ["Config/Storage.json", "Config/Localization.json"]}}}]})");
        EngineTest::SetUp();
    }

    void WriteInstaller(std::string_view supported, std::string_view defaultLanguage) {
        // supported goes in as a JSON array with its own brackets and quotes, while
        // defaultLanguage is a bare name. Doubled braces are how fmt writes a single one.
        content.Write("Config/Localization.json",
                      fmt::format(R"({{"type": "LocalizationInstaller", "defaultLanguage": "{}",
                          "supportedLanguages": {}, "localizationStorage": "Text/Table.json"}})",
                                  defaultLanguage, supported));
    }

    /// Starts afresh on a system set to that language, with whatever the settings store holds.
    void BootOn(std::string language) {
        // MakeHost copies this field into the host it makes, so it has to be set before Boot().
        systemLanguage = std::move(language);
        Boot();
        ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find("Boot")); }));
    }

    static LocalizationService& service() { return SceneContainer::Of("Boot").Resolve<LocalizationService>(); }
    // An empty result means that nothing is stored, which 0 could not say because 0 is itself a
    // language.
    static std::optional<int> StoredLanguage() {
        return Settings().HasKey(LocalizationService::saveKey)
                   ? std::optional(Settings().GetInt(LocalizationService::saveKey))
                   : std::nullopt;
    }

    // The objects cover the ways to a label's text: a single code, an expression of literals and
    // codes, the label's own text, an empty result and an unknown code. Sign uses a TextRenderer
    // outside the canvas. The frame run at the end lets the labels fill in their texts.
    void LoadLabels() {
        LoadScene(R"([
            {"name": "Wiring", "components": {"SceneContainer": {"parentScene": "Boot"}}},
            {"name": "Canvas", "components": {"RectTransform": {"size": [1080, 1920]}, "Canvas": {}}, "children": [
                {"name": "Coded", "components": {"RectTransform": {"size": [600, 100]}, "Text": {"text": "x"},
                    "LocalizeLabel": {"_localizeCode": "play"}}},
                {"name": "Joined", "components": {"RectTransform": {"size": [600, 100]}, "Text": {},
                    "LocalizeLabel": {"_localizeCode": " \"Lvl.  \" + street + \"!\" "}}},
                {"name": "Own Text", "components": {"RectTransform": {"size": [600, 100]},
                    "Text": {"text": "street"}, "LocalizeLabel": {"uppercaseMode": false}}},
                {"name": "Empty", "components": {"RectTransform": {"size": [600, 100]}, "Text": {"text": "kept"},
                    "LocalizeLabel": {"_localizeCode": "\"\""}}},
                {"name": "Missing", "components": {"RectTransform": {"size": [600, 100]}, "Text": {},
                    "LocalizeLabel": {"_localizeCode": "nowhere"}}}]},
            {"name": "Sign", "components": {"TextRenderer": {}, "LocalizeLabel": {"useStyledText": true,
                "_localizeCode": "street"}}}])");
        RunFrames(1);
    }

    static std::string Shown(std::string_view path) { return Find<Text>(path)->text(); }

    std::string systemLanguage = "en";
};

// supported is the text of a JSON array, stored the number expected in the settings and current
// the language the service reports. The last two differ when the system's language is not
// supported.
struct FirstStart {
    std::string systemLanguage;
    std::string supported;
    std::string defaultLanguage;
    int stored;
    Language current;
};

TEST_F(LocalizationTest, AFirstStartStoresTheSystemsLanguageAndTheSupportedOnesDecideWhatIsShown) {
    // Among these rows the region matters only for Chinese: Hant and HK give ZHT, while CN or no
    // region gives ZHS. de-AT is stored as 2 for German, yet FR is shown because German is not
    // supported there. Dutch matches nothing and is stored as 12, and the default is shown even
    // where None is on the supported list.
    const FirstStart cases[] = {
        {"pt-BR", R"(["en_US", "PTBR"])", "en_US", 5, Language::PTBR},
        {"pt_PT.UTF-8", R"(["en_US", "PTBR"])", "en_US", 5, Language::PTBR},
        {"nl-NL", R"(["en_US", "DE"])", "en_US", 12, Language::en_US},
        {"nl", R"(["en_US", "None"])", "DE", 12, Language::DE},
        {"de-AT", R"(["en_US", "FR"])", "FR", 2, Language::FR},
        {"zh-Hant-TW", R"(["ZHT", "ZHS"])", "en_US", 6, Language::ZHT},
        {"zh-HK", R"(["ZHT", "ZHS"])", "en_US", 6, Language::ZHT},
        {"zh-CN", R"(["ZHT", "ZHS"])", "en_US", 11, Language::ZHS},
        {"zh", R"(["ZHT", "ZHS"])", "en_US", 11, Language::ZHS},
        {"ko-KR", R"(["KO", "JA"])", "en_US", 7, Language::KO},
        {"ja", R"(["KO", "JA"])", "en_US", 9, Language::JA},
    };
    for (const FirstStart& start : cases) {
        SCOPED_TRACE(start.systemLanguage);
        // A choice stored by the row before would win over this row's system language.
        Settings().DeleteAll();
        WriteInstaller(start.supported, start.defaultLanguage);
        BootOn(start.systemLanguage);
        EXPECT_EQ(service().CurrentLanguage(), start.current);
        EXPECT_EQ(StoredLanguage(), start.stored);
    }
}

TEST_F(LocalizationTest, TheStoredChoiceOutlastsTheSystemsLanguageAndAnUnsupportedOneReadsAsTheDefault) {
    BootOn("de-DE");
    EXPECT_EQ(service().CurrentLanguage(), Language::DE);
    service().CurrentLanguage(Language::RU);
    Settings().Flush();

    BootOn("pt-BR");
    EXPECT_EQ(service().CurrentLanguage(), Language::RU) << "the player's choice wins over the system's language";
    EXPECT_EQ(StoredLanguage(), 8);

    // JA is not on the supported list written in SetUp, so reading gives the default while the
    // stored number is 9.
    service().CurrentLanguage(Language::JA);
    EXPECT_EQ(service().CurrentLanguage(), Language::en_US);
    EXPECT_EQ(StoredLanguage(), 9) << "the choice is kept as made";
}

TEST_F(LocalizationTest, TextsAreLookedUpByCodeWithTheFirstRowOfACodeWinning) {
    BootOn("de");
    LocalizationService& texts = service();
    EXPECT_EQ(texts.GetLocalizedText("play"), "Spielen");
    EXPECT_EQ(texts.GetLocalizedText("play", Language::en_US), "Play");
    EXPECT_EQ(texts.GetLocalizedText("two_lines"), "Erste\nZweite");
    EXPECT_EQ(texts.GetLocalizedText("two_lines", Language::en_US), "First\nSecond");
    EXPECT_EQ(texts.GetLocalizedText("only_english"), "") << "a row without the language's text has none";
    EXPECT_EQ(texts.GetLocalizedText("play", Language::None), "");

    // An unknown code comes back marked, unless the caller gives a fallback, which is then
    // returned without the mark.
    EXPECT_EQ(texts.GetLocalizedText("nowhere"), "[no code]nowhere");
    EXPECT_EQ(texts.GetLocalizedText("nowhere", "Fallback"), "Fallback");
    EXPECT_EQ(texts.GetLocalizedText("nowhere", Language::RU, "Fallback"), "Fallback");
    // An empty code gives an empty text even though the table has a row with an empty code, and
    // the fallback is not used either.
    EXPECT_EQ(texts.GetLocalizedText(""), "");
    EXPECT_EQ(texts.GetLocalizedText("", "Fallback"), "");

    EXPECT_EQ(texts.GetLocalizedTextFormatted("stage", 2, 5), "Etappe 2 von 5");
    EXPECT_EQ(texts.GetLocalizedTextFormatted("", 2, 5), "");
    // Seven rows leave five tags in table order: the second play and the row with an empty code
    // are dropped.
    EXPECT_THAT(texts.Tags(), ElementsAre("play", "street", "two_lines", "stage", "only_english"));
}

TEST_F(LocalizationTest, LabelsShowTheirExpressionInUpperCaseAndFollowEveryChangeOfLanguage) {
    BootOn("de");
    LoadLabels();
    EXPECT_EQ(Shown("Canvas/Coded"), "SPIELEN");
    // The blanks outside the quotes vanish, and upper case turns ß into SS.
    EXPECT_EQ(Shown("Canvas/Joined"), "LVL.  STRASSE!") << "literals keep their blanks inside the quotes";
    EXPECT_EQ(Shown("Canvas/Own Text"), "Straße") << "a label without a code reads its own text as one";
    EXPECT_EQ(Shown("Canvas/Empty"), "kept") << "an empty result leaves the label as it was";
    EXPECT_EQ(Shown("Canvas/Missing"), "[NO CODE]NOWHERE");
    EXPECT_EQ(Find<TextRenderer>("Sign")->text, "STRASSE");

    Destroy(Find("Canvas/Coded"));
    RunFrames(1);
    service().CurrentLanguage(Language::RU);
    EXPECT_EQ(Shown("Canvas/Joined"), "LVL.  УЛИЦА!");
    // The label showed Straße before the change, which is no code in the table, so it has to
    // remember street from its first reading.
    EXPECT_EQ(Shown("Canvas/Own Text"), "Улица") << "the code read from the label is kept";
    EXPECT_EQ(Find<TextRenderer>("Sign")->text, "УЛИЦА");

    Find<LocalizeLabel>("Canvas/Joined")->SetLocalizedText("play");
    EXPECT_EQ(Shown("Canvas/Joined"), "ИГРАТЬ");
    Find<LocalizeLabel>("Canvas/Joined")->OnGameRestart();
    service().CurrentLanguage(Language::en_US);
    EXPECT_EQ(Shown("Canvas/Joined"), "ИГРАТЬ") << "a label told of a restart follows the language no longer";
    EXPECT_EQ(Shown("Canvas/Own Text"), "Street");
}

TEST_F(LocalizationTest, ALabelWithoutATextToShowIsRefusedWithWhatToAdd) {
    BootOn("en");
    EXPECT_THROW(LoadScene(R"([{"name": "Wiring", "components": {"SceneContainer": {"parentScene": "Boot"}}},
        {"name": "Bare", "components": {"LocalizeLabel": {"useStyledText": true}}}])"),
                 Error);
    TakeErrors();
}

// The values 0 to 11 are also the numbers kept in the settings, such as 5 for PTBR and 8 for RU,
// so giving the languages another order would change what a stored choice means.
TEST_F(LocalizationTest, EveryLanguageNamesItselfAndAnyOtherValueIsNone) {
    const std::string_view names[] = {"ENGLISH",    "POLSKI", "DEUTSCH", "FRANÇAIS", "ESPAŃOL",  "PORTUGUÊS",
                                      "中國傳統的", "한국어", "Русский", "日本語",   "ITALIANO", "中文简体"};
    for (int value = 0; value < 12; ++value) {
        EXPECT_EQ(LocalizationService::GetLanguageText(static_cast<Language>(value)), names[value]);
    }
    EXPECT_EQ(LocalizationService::GetLanguageText(Language::None), "NONE");
}

} // namespace
