#include "Tests/Play/PictureTest.h"

#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Text.h"
#include "Tools/Playtest/Touch.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizationService.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizeLabel.h"
#include "_KelmaroCommon/Scripts/Modal/ModalService.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

#include <fmt/core.h>

using namespace Engine;
using Kelmaro::Common::Language;
using Kelmaro::Common::LocalizationService;
using Kelmaro::Common::LocalizeLabel;
using Kelmaro::Common::ModalService;
using Kelmaro::Common::ModalWindowParams;

namespace {

/// What the shipped table says for a few of the menu's labels in one language.
struct MenuLanguage {
    std::string tag;
    Language language;
    std::string startButton;
    std::string shopTab;
    std::string closeButton;
    std::string chapter;
    std::string attention;
};

/// The shipped main menu on a system set to one language.
class LocalizedMenuTest : public GameTest, public testing::WithParamInterface<MenuLanguage> {
protected:
    std::unique_ptr<HeadlessHost> MakeHost() override {
        auto made = GameTest::MakeHost();
        made->language = GetParam().tag;
        return made;
    }

    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        ASSERT_TRUE(RunUntilLoadingScreenGone());
    }

    static std::string TextOf(std::string_view path) { return Find<Text>(path)->text(); }

    /// Shows the dialog that is headed by the localized attention text, over the menu.
    static void ShowDefaultDialog() {
        Engine::Container& core = SceneContainer::Of("Core");
        core.Resolve<ModalService>().ShowModal(
            ModalWindowParams::Default(core.Resolve<LocalizationService>()).SetContent("-"));
    }

    /// Every localized label of the loaded scenes, shown or not.
    static std::vector<Ref<LocalizeLabel>> LocalizedLabels() {
        std::vector<Ref<LocalizeLabel>> labels;
        for (const Ref<LocalizeLabel>& label :
             Find("Menu Canvas")->GetComponentsInChildren<LocalizeLabel>(Search::IncludeInactive)) {
            labels.push_back(label);
        }
        return labels;
    }

    /// Each label that misses a glyph or does not fit its rectangle even at its least size, with what it shows.
    static std::vector<std::string> BadLabels() {
        std::vector<std::string> bad;
        for (const Ref<LocalizeLabel>& label : LocalizedLabels()) {
            // A label on a hidden page has not started yet, so it is made to show its text here: otherwise only
            // its English placeholder would be measured.
            if (!label->gameObject()->activeInHierarchy()) {
                label->ChangeText();
            }
            const Ref<Text> text = label->GetComponent<Text>();
            const TextLayout& layout = text->layout();
            if (layout.missingGlyphCount() > 0 || layout.overflows()) {
                bad.push_back(fmt::format("{} \"{}\": {} missing, {}", label->gameObject()->name(), text->text(),
                                          layout.missingGlyphCount(), layout.overflows() ? "overflows" : "fits"));
            }
        }
        return bad;
    }
};

TEST_P(LocalizedMenuTest, TheMenuSpeaksTheSystemsLanguageWithEveryGlyphDrawnAndEveryLabelFitting) {
    const MenuLanguage& language = GetParam();
    EXPECT_EQ(TextOf("Main Menu/Start Button/Label"), language.startButton);
    EXPECT_EQ(TextOf("Main Menu/Tab Bar/Shop/Caption"), language.shopTab);
    EXPECT_EQ(TextOf("Settings/Panel/Close Button/Label"), language.closeButton);
    EXPECT_EQ(TextOf("Main Menu/Chapter Label"), language.chapter);
    EXPECT_GE(LocalizedLabels().size(), 25u);
    EXPECT_THAT(BadLabels(), testing::IsEmpty());
}

TEST_P(LocalizedMenuTest, TheDefaultDialogIsHeadedByTheAttentionTextOfTheSystemsLanguage) {
    ShowDefaultDialog();
    RunFrames(2);
    const Ref<Text> header = Find<Text>("Modal Canvas/Modal Window/Panel/Header");
    EXPECT_EQ(header->text(), GetParam().attention);
    EXPECT_EQ(header->layout().missingGlyphCount(), 0);
    EXPECT_FALSE(header->layout().overflows());
}

const MenuLanguage Languages[] = {
    {"en", Language::en_US, "PLAY", "SHOP", "CLOSE", "Chapter 1", "Attention"},
    {"pl-PL", Language::PL, "GRAJ", "SKLEP", "ZAMKNIJ", "Rozdział 1", "Uwaga"},
    {"de-DE", Language::DE, "SPIELEN", "SHOP", "SCHLIESSEN", "Kapitel 1", "Achtung"},
    {"fr-FR", Language::FR, "JOUER", "BOUTIQUE", "FERMER", "Chapitre 1", "Attention"},
    {"es-ES", Language::ES, "JUGAR", "TIENDA", "CERRAR", "Capítulo 1", "Atención"},
    {"pt-BR", Language::PTBR, "JOGAR", "LOJA", "FECHAR", "Capítulo 1", "Atenção"},
    {"zh-TW", Language::ZHT, "開始", "商店", "關閉", "第 1 章", "注意"},
    {"ko-KR", Language::KO, "플레이", "상점", "닫기", "챕터 1", "주의"},
    {"ru-RU", Language::RU, "ИГРАТЬ", "МАГАЗИН", "ЗАКРЫТЬ", "Глава 1", "Внимание"},
    {"ja-JP", Language::JA, "プレイ", "ショップ", "閉じる", "第1章", "注意"},
    {"it-IT", Language::IT, "GIOCA", "NEGOZIO", "CHIUDI", "Capitolo 1", "Attenzione"},
    {"zh-CN", Language::ZHS, "开始", "商店", "关闭", "第 1 章", "注意"},
};

std::string NameOf(const testing::TestParamInfo<MenuLanguage>& language) {
    std::string name = language.param.tag;
    std::erase(name, '-');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedMenuTest, testing::ValuesIn(Languages), NameOf);

/// The same menu while the player switches language in it.
class LocalizedMenuSwitchTest : public LocalizedMenuTest {};

TEST_P(LocalizedMenuSwitchTest, AChangeOfLanguageRelabelsTheMenuAtOnceTheChapterIncluded) {
    auto& texts = SceneContainer::Of("Core").Resolve<LocalizationService>();
    for (const MenuLanguage& language : Languages) {
        SCOPED_TRACE(language.tag);
        texts.CurrentLanguage(language.language);
        EXPECT_EQ(TextOf("Main Menu/Start Button/Label"), language.startButton);
        EXPECT_EQ(TextOf("Main Menu/Chapter Label"), language.chapter);
    }
    EXPECT_THAT(BadLabels(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedMenuSwitchTest, testing::Values(Languages[0]), NameOf);

/// The same menu drawn for real, one picture of each page. With PLONKY_SCREENSHOTS set to a folder, the pictures are
/// saved there, for people to look at.
class LocalizedMenuPicturesTest : public PictureTest<LocalizedMenuTest> {
protected:
    ScreenInfo pictureScreen() const override { return {1080, 1920, 400}; }

    std::unique_ptr<HeadlessHost> MakeHost() override {
        auto made = PictureTest::MakeHost();
        made->language = GetParam().tag;
        return made;
    }

    void TapOn(std::string_view path) {
        Tap(Playtest::ScreenCentreOf(*Find(path)));
        RunFor(1);
    }
    void CapturePage(std::string_view page) {
        SCOPED_TRACE(page);
        EXPECT_THAT(BadLabels(), testing::IsEmpty());
        Capture(fmt::format("Menu-{}-{}", NameOf({GetParam(), 0}), page));
    }
};

TEST_P(LocalizedMenuPicturesTest, EveryPageOfTheMenuIsDrawnInTheLanguage) {
    CapturePage("Play");
    TapOn("Main Menu/Tab Bar/Shop");
    CapturePage("Shop");
    TapOn("Main Menu/Tab Bar/Upgrades");
    CapturePage("Upgrades");
    TapOn("Main Menu/Tab Bar/Play");
    TapOn("Main Menu/Settings Button");
    ASSERT_TRUE(Find<Kelmaro::Common::GUI::Window>("Settings")->IsActive());
    CapturePage("Settings");
    ShowDefaultDialog();
    RunFor(1);
    Capture(fmt::format("Menu-{}-Dialog", NameOf({GetParam(), 0})));
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedMenuPicturesTest,
                         testing::Values(Languages[0], Languages[2], Languages[8], Languages[7], Languages[9]), NameOf);

} // namespace
