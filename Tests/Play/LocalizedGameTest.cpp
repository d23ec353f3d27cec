/*
 * Checks that the run's screens and tutorials come out in the language of the system, with no
 * missing glyph and no label too long for its place. The language is set on the host as it is
 * made, and the game is then booted as usual. One suite starts a level in each of the twelve
 * languages and measures the labels without pictures; the other draws the windows in five of them.
 * Both use the same label check, which returns a line for each faulty label, so an empty list
 * means a pass.
 */
#include "Tests/Play/PictureTest.h"
#include "Tests/Play/RunDriver.h"

#include "Engine/Content/Resources.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Features/Offers/Components/OfferComponent.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizeLabel.h"

#include <fmt/core.h>

#include <span>

using namespace Engine;
using Kelmaro::CombatClockState;
using Kelmaro::GameResult;
using Kelmaro::GameState;
using Kelmaro::GameSubState;
using Kelmaro::ResourceType;
using Kelmaro::Common::LocalizeLabel;

namespace {

/// What the shipped table says for a few of the run's labels in one language.
struct RunLanguage {
    std::string tag;
    std::string levelCleared;
    std::string skip;
    std::string tapToGoOn;
};

// The picture suite at the end picks its languages by index in this table, so new rows belong at
// the end.
const RunLanguage RunLanguages[] = {
    {"en", "Level cleared!", "Skip", "Tap to go on"},
    {"pl-PL", "Poziom ukończony!", "Pomiń", "Stuknij, aby kontynuować"},
    {"de-DE", "Level geschafft!", "Überspringen", "Tippe, um weiterzumachen"},
    {"fr-FR", "Niveau terminé !", "Passer", "Touche pour continuer"},
    {"es-ES", "¡Nivel superado!", "Saltar", "Toca para seguir"},
    {"pt-BR", "Nível concluído!", "Pular", "Toque para continuar"},
    {"zh-TW", "過關了！", "跳過", "點一下繼續"},
    {"ko-KR", "레벨 클리어!", "건너뛰기", "탭하여 계속"},
    {"ru-RU", "Уровень пройден!", "Пропустить", "Коснись, чтобы продолжить"},
    {"ja-JP", "レベルクリア！", "スキップ", "タップして続ける"},
    {"it-IT", "Livello superato!", "Salta", "Tocca per continuare"},
    {"zh-CN", "过关了！", "跳过", "点一下继续"},
};

// GoogleTest finds this by the type of its argument and prints the tag in failure messages, in
// place of the raw bytes of the struct.
void PrintTo(const RunLanguage& language, std::ostream* out) {
    *out << language.tag;
}

// Names of parameterized tests may hold no hyphen, so "pt-BR" becomes "ptBR". The names of the
// saved pictures use the same form.
std::string RunNameOf(const testing::TestParamInfo<RunLanguage>& language) {
    std::string name = language.param.tag;
    std::erase(name, '-');
    return name;
}

/// The parts of the loaded scenes that a run and its tutorials show.
constexpr std::string_view RunRoots[] = {"Run Hud",        "Item Pick",     "Level Windows",
                                         "Level Tutorial", "Menu Tutorial", "Pause Overlay"};
/// Those of them that the pictures draw.
constexpr std::string_view WindowRoots[] = {"Run Hud", "Item Pick", "Level Windows"};

/// A fixture that also checks the localized labels of the run's screens.
template <class Fixture>
class RunLabelsTest : public Fixture {
protected:
    /// Each localized label under `roots` that misses a glyph or does not fit its rectangle even at its least
    /// size, with what it shows; `checked` counts the labels looked at.
    static std::vector<std::string> BadLabels(std::span<const std::string_view> roots, size_t& checked) {
        // An empty result also comes from finding no labels at all, which is why the number looked
        // at is reported beside it.
        std::vector<std::string> bad;
        for (const std::string_view root : roots) {
            for (const Ref<LocalizeLabel>& label :
                 Fixture::Find(root)->template GetComponentsInChildren<LocalizeLabel>(Search::IncludeInactive)) {
                // A hidden label has not started yet, so it is made to show its translation: otherwise only its
                // English placeholder would be measured.
                if (!label->gameObject()->activeInHierarchy()) {
                    // This changes the label for good: hidden labels keep their translation after
                    // the check, and later reads in the same test see it.
                    label->ChangeText();
                }
                const Ref<Text> text = label->template GetComponent<Text>();
                const TextLayout& layout = text->layout();
                // The count is added to and never reset here, so the caller has to start it at
                // zero.
                ++checked;
                if (layout.missingGlyphCount() > 0 || layout.overflows()) {
                    // A line reads like: Run Hud/Label "Skip": 2 missing, fits. Only the root and
                    // the label's own name are given, not the path between them.
                    bad.push_back(fmt::format("{}/{} \"{}\": {} missing, {}", root, label->gameObject()->name(),
                                              text->text(), layout.missingGlyphCount(),
                                              layout.overflows() ? "overflows" : "fits"));
                }
            }
        }
        return bad;
    }
};

/// The shipped game on a system set to one language, in its first level.
class LocalizedRunTest : public RunLabelsTest<RunDriver>, public testing::WithParamInterface<RunLanguage> {
protected:
    // The base class makes the host and only the language is changed, before the host is handed
    // back, so the game never runs in another language first.
    std::unique_ptr<HeadlessHost> MakeHost() override {
        auto made = RunDriver::MakeHost();
        made->language = GetParam().tag;
        return made;
    }
};

TEST_P(LocalizedRunTest, TheRunsScreensAndTutorialsSpeakTheSystemsLanguageWithEveryGlyphDrawnAndEveryLabelFitting) {
    OpenGame();
    ASSERT_TRUE(StartLevel());
    size_t checked = 0;
    EXPECT_THAT(BadLabels(RunRoots, checked), testing::IsEmpty());
    // Guards against an empty pass: should the roots lose their labels, the list of bad ones would
    // be empty as well.
    EXPECT_GE(checked, 25u) << "the run's screens, the revive and both tutorials";
    const RunLanguage& language = GetParam();
    // The won screen is still hidden at this point, and its label holds the translation because
    // the check above made it do so. These reads have to stay after that check.
    EXPECT_EQ(TextOf("Level Windows/End Screen/Won/Ribbon/Label"), language.levelCleared);
    EXPECT_EQ(TextOf("Item Pick/Pick Screen/Panel/Skip Button/Label"), language.skip);
    EXPECT_EQ(TextOf("Level Tutorial/Ui/Welcome/Speech Bubble/Hint"), language.tapToGoOn);
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedRunTest, testing::ValuesIn(RunLanguages), RunNameOf);

/// The run's windows drawn for real in one language, over a plain backdrop. With PLONKY_SCREENSHOTS set to a folder,
/// the pictures are saved there, for people to look at.
class LocalizedRunPicturesTest : public RunLabelsTest<PictureTest<GameTest>>,
                                 public testing::WithParamInterface<RunLanguage> {
protected:
    ScreenInfo pictureScreen() const override { return {1080, 1920, 400}; }

    std::unique_ptr<HeadlessHost> MakeHost() override {
        auto made = RunLabelsTest::MakeHost();
        made->language = GetParam().tag;
        return made;
    }

    void SetUp() override {
        // As this comes before the base class's SetUp, the game boots from the copy of the
        // content.
        UseCopyOfShippedContent();
        RunLabelsTest::SetUp();
        ASSERT_TRUE(RunUntilBooted());
        ASSERT_TRUE(RunUntilLoadingScreenGone());
        _gameState = &SceneContainer::Of("Core").Resolve<Kelmaro::GameStateService>();
        // The names of the last three objects have to match WindowRoots, since the label check
        // finds its roots by name. The tutorials are not loaded here, which is why that shorter
        // list is used.
        LoadScene(R"([{"name": "Container", "components": {"SceneContainer": {"parentScene": "Core"}}},
            {"name": "Backdrop", "components": {"RectTransform": {}, "Canvas": {"sortingOrder": 5}},
             "children": [{"name": "Fill", "components": {"RectTransform": {"stretch": 0}, "Image": {"color": "#3f8f6b"}}}]},
            {"name": "Run Hud", "template": "Templates/Game/RunHud.json"},
            {"name": "Item Pick", "template": "Templates/Game/ItemPick.json"},
            {"name": "Level Windows", "template": "Templates/Game/LevelWindows.json"}])");
        _gameState->SetState(GameState::Gameplay);
        RunFrames(2);
        // Written once Gameplay has been entered and two frames have run, so that entering the
        // state can't replace these amounts.
        contexts().meta().ReplaceRoundResources({{ResourceType::SoftCurrency, 35},
                                                 {ResourceType::Key, 0},
                                                 {ResourceType::HardCurrency, 0},
                                                 {ResourceType::GameCurrency, 20}});
        RunFor(0.5);
    }

    // Labels are measured in the very state that is drawn, and the trace names the screen in any
    // failure. German on the lost screen is saved as "Run-deDE-Lost".
    void CaptureScreen(std::string_view screen) {
        SCOPED_TRACE(screen);
        size_t checked = 0;
        EXPECT_THAT(BadLabels(WindowRoots, checked), testing::IsEmpty());
        // RunNameOf reads only the parameter, so the index 0 is a mere filler.
        Capture(fmt::format("Run-{}-{}", RunNameOf({GetParam(), 0}), screen));
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }

    Kelmaro::GameStateService* _gameState = nullptr;
};

TEST_P(LocalizedRunPicturesTest, TheItemPickIsDrawnInTheLanguage) {
    GameContext& game = contexts().game();
    // The offers and the rerolls are in place before the clock moves to the pick, so the screen
    // opens with its three items already there.
    game.ReplaceShopOffers({Resources::Load<Kelmaro::ItemConfig>("Config/Items/Armor.json"),
                            Resources::Load<Kelmaro::ItemConfig>("Config/Items/Heal.json"),
                            Resources::Load<Kelmaro::ItemConfig>("Config/Items/MaxHealth.json")});
    game.ReplaceFreeRerollsRemaining(0);
    game.ReplaceCombatClock(CombatClockState::ItemPick, CombatClockState::ShurikenFly);
    RunFor(0.5);
    // The test sets no sub state itself: the game has to enter the pick because of the clock. An
    // ASSERT stops the test here, as the picture would otherwise show the wrong screen.
    ASSERT_EQ(contexts().meta().gameSubState().current, GameSubState::ItemPick);
    // Read before CaptureScreen, whose check would translate a hidden label: the label has to have
    // done it on its own.
    EXPECT_EQ(Find<Text>("Item Pick/Pick Screen/Panel/Skip Button/Label")->text(), GetParam().skip);
    CaptureScreen("ItemPick");
}

TEST_P(LocalizedRunPicturesTest, TheReviveAndBothEndScreensAreDrawnInTheLanguage) {
    _gameState->SetSubState(GameSubState::Revive);
    _gameState->SetGameResult(GameResult::Failure);
    RunFor(0.5);
    CaptureScreen("Revive");
    // The failure set for the revive is still the result, so changing the state is enough for the
    // lost screen.
    _gameState->SetState(GameState::GameOver);
    RunFor(0.5);
    CaptureScreen("Lost");

    // The level is entered again so that the next GameOver counts as a new end and can show the
    // won screen.
    _gameState->SetState(GameState::Gameplay);
    RunFrames(2);
    contexts().meta().ReplaceRoundResources({{ResourceType::SoftCurrency, 35}});
    // The offer is placed before the level ends, so the won picture includes the chest room with
    // its own labels.
    contexts().meta().ReplaceOffer(Kelmaro::OfferType::ChestRoom, 0);
    _gameState->SetState(GameState::GameOver);
    _gameState->SetGameResult(GameResult::Success);
    RunFor(0.5);
    EXPECT_EQ(Find<Text>("Level Windows/End Screen/Won/Ribbon/Label")->text(), GetParam().levelCleared);
    CaptureScreen("Won");
}

// The indices stand for English, German, Russian, Korean and Japanese, in that order, which brings
// Latin, Cyrillic, Hangul and Japanese letters into the pictures without drawing all twelve
// languages.
INSTANTIATE_TEST_SUITE_P(Languages, LocalizedRunPicturesTest,
                         testing::Values(RunLanguages[0], RunLanguages[2], RunLanguages[8], RunLanguages[7],
                                         RunLanguages[9]),
                         RunNameOf);

} // namespace
