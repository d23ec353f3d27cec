#include "Tools/Playtest/Observation.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/Scene.h"
#include "Tools/Playtest/ComponentDigests.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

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

} // namespace

std::string Observation::phaseName() const {
    if (!booted) {
        return "Loading";
    }
    std::string name(NameOf(state));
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
    return name;
}

uint64_t Observation::progressMark() const {
    Digest digest;
    Feed(digest, booted);
    Feed(digest, boots);
    Feed(digest, state);
    Feed(digest, subState);
    Feed(digest, result);
    Feed(digest, clock);
    Feed(digest, scenes);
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
    return seen;
}

} // namespace Playtest
