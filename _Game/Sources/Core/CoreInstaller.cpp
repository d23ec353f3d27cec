/*
 * Fills the core scene's container. InstallBindings binds the contexts and the two pipelines,
 * finds the scene's GameController and binds that very object, then passes the container on to
 * InstallFeatures. GameController in turn has the pipelines and contexts injected, so these
 * bindings are what its Init relies on.
 */
#include "_Game/Sources/Core/CoreInstaller.h"

#include "Engine/Scene/Scene.h"
#include "_Game/Sources/Core/FixedStepSystems.h"
#include "_Game/Sources/Core/GameController.h"
#include "_Game/Sources/Core/VariableStepSystems.h"
#include "_Game/Sources/Features/Ads/AdsInstaller.h"
#include "_Game/Sources/Features/Analytics/AnalyticsSystem.h"
#include "_Game/Sources/Features/Dungeon/DungeonSystems.h"
#include "_Game/Sources/Features/GameState/GameStateInstaller.h"
#include "_Game/Sources/Features/Haptic/HapticFeedbackSystems.h"
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Perks/PerksSystem.h"
#include "_Game/Sources/Features/Player/PlayerSystem.h"
#include "_Game/Sources/Features/Progression/CharacterProgressionSystem.h"
#include "_Game/Sources/Features/Resources/ResourceSystems.h"
#include "_Game/Sources/Features/Save/SaveInstaller.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntityInstaller.h"
#include "_Game/Sources/Features/Skins/SkinSystems.h"
#include "_Game/Sources/Features/Timer/TimerInstaller.h"
#include "_Game/Sources/Features/Tutorial/OnboardingSystem.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_KelmaroCommon/Scripts/Collections/ComponentCache.h"
#include "_KelmaroCommon/Scripts/ScrolledLists/ScrolledListItemFactory.h"
#include "_KelmaroCommon/Scripts/Storage/StorageInstaller.h"

namespace Kelmaro {

void CoreInstaller::InstallBindings(Engine::Container& container) {
    // Both pipelines take a Contexts reference in the constructor or work on entities in it, so
    // they need the same shared instance that the boot container binds.
    container.BindInstance(Contexts::sharedInstance());
    container.Bind<VariableStepSystems>();
    container.Bind<FixedStepSystems>();
    // The controller is a behaviour placed in the scene, so it is looked up and not created by the
    // container. Inactive objects count as well, so a controller that is switched off is still
    // found.
    const Engine::Ref<GameController> controller =
        Engine::FindObjectOfType<GameController>(Engine::Search::IncludeInactive);
    if (!controller) {
        // Stops the installation before any feature is installed, since without a controller
        // nothing here would drive the pipelines.
        throw Engine::Error("The core scene needs an object with a GameController.");
    }
    container.BindInstance(*controller);
    InstallFeatures(container);
}

// The sequence is part of the contract: a new feature belongs after the installers whose services
// it needs, and moving a line can break a later one. Storage and game state are installed here as
// well as in the boot container, so this container has bindings of its own for them.
void CoreInstaller::InstallFeatures(Engine::Container& container) {
    container.Install<DungeonInstaller>();
    container.Install<ScrolledListInstaller>();
    container.Install<SaveInstaller>();
    container.Install<Common::ComponentCacheInstaller>();
    container.Install<GameStateInstaller>();
    container.Install<AnalyticsInstaller>();
    container.Install<Common::StorageInstaller>();
    container.Install<ResourceInstaller>();
    container.Install<SkinInstaller>();
    container.Install<AdsInstaller>();
    container.Install<GameObjectEntityInstaller>();
    container.Install<TimerInstaller>();
    container.Install<CharacterProgressionInstaller>();
    container.Install<PerksInstaller>();
    container.Install<SkillInstaller>();
    container.Install<HapticFeedbackInstaller>();
    container.Install<OnboardingInstaller>();
    container.Install<PlayerInstaller>();
}

} // namespace Kelmaro
