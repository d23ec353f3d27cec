/*
 * Condenses the running game into a small value that the rest of the playtest can judge without
 * touching the game. Read fills it after a frame, first checking that start-up is over and only
 * then asking the contexts for state, clock, menu page and tutorial step. From that value alone,
 * phaseName builds a readable label and progressMark a number to compare between frames. Neither
 * goes back to the game, so both describe the moment of reading.
 */
#include "Tools/Playtest/Observation.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Tools/Playtest/ComponentDigests.h"
#include "Tools/Playtest/Touch.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Menu/MainMenuTabs.h"
#include "_Game/Sources/Features/Tutorial/Actions/TutorialAction.h"
#include "_Game/Sources/Features/Tutorial/Components/TutorialComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

namespace Playtest {
namespace {

constexpr std::string_view CoreScene = "Core";

std::string_view NameOf(Kelmaro::GameState state) {
    switch (state) {
    case Kelmaro::GameState::None:
        return "None";
    case Kelmaro::GameState::MainMenu:
        return "MainMenu";
    case Kelmaro::GameState::Gameplay:
        return "Gameplay";
    case Kelmaro::GameState::GameOver:
        return "GameOver";
    }
    // Reached only by a value that none of the cases name. Without a default label, compilers that
    // check switches can point out a newly added state here.
    return "Unknown";
}

std::string_view NameOf(Kelmaro::GameSubState state) {
    switch (state) {
    case Kelmaro::GameSubState::None:
        return "None";
    case Kelmaro::GameSubState::InfoPopup:
        return "InfoPopup";
    case Kelmaro::GameSubState::ItemPick:
        return "ItemPick";
    case Kelmaro::GameSubState::Revive:
        return "Revive";
    }
    return "Unknown";
}

/// The tab of the open page, or empty; the play page is the menu itself.
std::string OpenMenuPage() {
    for (const Engine::Ref<Kelmaro::TabsMainMenuBehaviour>& bar :
         Engine::FindObjectsOfType<Kelmaro::TabsMainMenuBehaviour>()) {
        // Tabs and windows are paired by index, so the walk stops at the end of the shorter list,
        // and a pair with an empty slot is passed over. The first active window wins.
        for (size_t tab = 0; tab < bar->tabs.size() && tab < bar->windows.size(); ++tab) {
            if (bar->tabs[tab] && bar->windows[tab] && bar->windows[tab]->IsActive()) {
                return bar->tabs[tab]->gameObject()->name();
            }
        }
    }
    return {};
}

std::string ShownPopup() {
    // The order matters when both popups are visible: the level-up one is reported.
    for (const std::string_view popup : {"LevelUpPopupWidget", "RewardPopupWidget"}) {
        for (const Engine::Ref<Engine::GameObject>& object : ObjectsOf(popup)) {
            const Engine::Ref<Engine::CanvasGroup> group = object->GetComponent<Engine::CanvasGroup>();
            // Existing is not enough to count as shown; any opacity above zero is, so a popup is
            // reported from the start of a fade.
            if (group && group->alpha > 0) {
                // Cuts the last six characters: "RewardPopupWidget" becomes "RewardPopup".
                return std::string(popup.substr(0, popup.size() - std::string_view("Widget").size()));
            }
        }
    }
    return {};
}

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

} // namespace

std::string Observation::phaseName() const {
    if (!booted) {
        return "Loading";
    }
    std::string name(NameOf(state));
    // One suffix at most comes from this chain, and the sub-state goes first. An item pick opened
    // during a fight therefore reads "Gameplay-ItemPick", without the clock's turn.
    if (subState != Kelmaro::GameSubState::None) {
        name += "-";
        name += NameOf(subState);
    } else if (state == Kelmaro::GameState::Gameplay && clock != Kelmaro::CombatClockState::None) {
        name += "-";
        name += Engine::EnumName(clock);
    } else if (state == Kelmaro::GameState::GameOver && result != Kelmaro::GameResult::None) {
        name += "-";
        name += Engine::EnumName(result);
    }
    for (const std::string* detail : {&menuPage, &popup}) {
        if (!detail->empty()) {
            name += "-" + *detail;
        }
    }
    if (!tutorialStep.empty()) {
        name += "-Tutorial-" + WithoutSpaces(tutorialStep);
    }
    return name;
}

// Pausing is left out, so a pause alone does not look like progress. Boots and scenes are fed in
// because a restart or a scene load can come back to the very same phase.
uint64_t Observation::progressMark() const {
    Digest digest;
    Feed(digest, booted);
    Feed(digest, boots);
    Feed(digest, state);
    Feed(digest, subState);
    Feed(digest, result);
    Feed(digest, clock);
    Feed(digest, scenes);
    Feed(digest, menuPage);
    Feed(digest, popup);
    Feed(digest, tutorialStep);
    return digest.value();
}

Observation Observation::Read(int boots) {
    Observation seen;
    seen.boots = boots;
    for (const Engine::Ref<Engine::Scene>& scene : Engine::Scenes::loaded()) {
        seen.scenes.push_back(scene->name());
    }
    // The contexts are only read once the game has made them, so that reading never makes them first.
    seen.booted = boots > 0 && Engine::Scenes::Find(CoreScene);
    // The fields not yet read keep their defaults, so callers must look at booted before trusting
    // a state of None.
    if (!seen.booted) {
        return seen;
    }
    Contexts& contexts = Contexts::sharedInstance();
    MetaContext& meta = contexts.meta();
    if (meta.hasGameState()) {
        seen.state = meta.gameState().current;
    }
    if (meta.hasGameSubState()) {
        seen.subState = meta.gameSubState().current;
    }
    if (meta.hasGameResult()) {
        seen.result = meta.gameResult().value;
    }
    if (contexts.game().hasCombatClock()) {
        seen.clock = contexts.game().combatClock().current;
    }
    seen.paused = contexts.game().isPaused();
    if (seen.state == Kelmaro::GameState::MainMenu) {
        seen.menuPage = OpenMenuPage();
        // A popup is looked for only over an open page; on the play page the field stays empty.
        if (!seen.menuPage.empty()) {
            seen.popup = ShownPopup();
        }
    }
    if (contexts.game().hasCurrentTutorialAction()) {
        const Engine::Ref<Kelmaro::TutorialAction> step = contexts.game().currentTutorialAction().value;
        if (step && step->IsActive()) {
            seen.tutorialStep = step->name();
        }
    }
    return seen;
}

} // namespace Playtest
