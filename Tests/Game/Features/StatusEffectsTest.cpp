/*
 * Steps status effects through player turns and collects the damage they ask for. Each step runs
 * removal, combos, actions and duration in that order over one shared Contexts, then gathers and
 * destroys the damage requests, so a result belongs to its own step. Effects live in an ordered
 * list on the bearer, and a turn counts when the clock goes from the player's attack to another
 * state.
 */
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Health/Components/DealDamageRequestComponent.h"
#include "_Game/Sources/Features/StatusEffects/Components/StatusEffectsComponent.h"
#include "_Game/Sources/Features/StatusEffects/Config/StatusEffectConfig.h"
#include "_Game/Sources/Features/StatusEffects/Systems/StatusEffectSystems.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"

#include <gmock/gmock.h>

using namespace Kelmaro;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Action = StatusEffectActionType;

/// The four status-effect systems run by hand in their fixed-step order, with the damage requests taken after each
/// step.
class StatusEffectsTest : public testing::Test {
protected:
    StatusEffectsTest() {
        for (StatusEffectConfig* config : {&burn, &soak, &mend}) {
            config->duration = 2;
        }
        // The names are more than labels, as combos find their partners by them.
        burn.name("Burn");
        soak.name("Soak");
        mend.name("Mend");
        bearer.ReplaceHealth(10);
    }

    /// One fixed step, optionally the one after the clock has left the player's attack.
    std::vector<int> Step(bool turnEnded) {
        // The clock is replaced just for a step that ends a turn. Otherwise it keeps its old
        // value, which is how the tests show that a turn already handled does not count twice.
        if (turnEnded) {
            contexts.game().ReplaceCombatClock(CombatClockState::EnemyKilledCheck, CombatClockState::PlayerAttack);
        }
        // The order matters: removal comes first, so an effect whose turns ran out in an earlier
        // step is gone before actions run, and the duration counter moves after the effect has
        // acted.
        for (Engine::Entities::IExecuteSystem* system :
             std::initializer_list<Engine::Entities::IExecuteSystem*>{&remove, &combos, &actions, &duration}) {
            system->Execute();
        }
        std::vector<int> amounts;
        for (const GameEntity& request : contexts.game().GetGroup(GameMatcher::DealDamageRequest()).GetEntities()) {
            EXPECT_EQ(request.dealDamageRequest().target, bearer);
            amounts.push_back(request.dealDamageRequest().amount);
            // Destroyed once read, or the next step would collect it again.
            request.Destroy();
        }
        return amounts;
    }

    // Keeps the order of the bearer's list, on which the expectations rely.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const StatusEffect& effect : bearer.statusEffects().value) {
            names.push_back(effect.config->name());
        }
        return names;
    }

    Contexts contexts;
    StatusEffectConfig burn;
    StatusEffectConfig soak;
    StatusEffectConfig mend;
    // Created from the contexts, so it has to be declared after them.
    GameEntity bearer = contexts.game().CreateEntity();
    StatusEffectRemoveSystem remove{contexts};
    ProcessStatusEffectCombosSystem combos{contexts};
    ProcessStatusEffectActionsSystem actions{contexts};
    StatusEffectDurationSystem duration{contexts};
};

TEST_F(StatusEffectsTest, AnEffectActsInAsManyPlayerTurnsAsItLastsAndDropsTheFraction) {
    // The fraction is cut off, not rounded: 3.9 asks for 3, and the heal of 2.5 becomes a request
    // of -2. Freeze and Blind make no request.
    burn.actions = {{Action::Damage, 3.9f}};
    mend.actions = {{Action::Heal, 2.5f}, {Action::Freeze, 7}, {Action::Blind, 7}};
    mend.duration = 1;
    bearer.ReplaceStatusEffects({StatusEffect{burn, 0}, StatusEffect{mend, 0}});

    EXPECT_THAT(Step(false), IsEmpty()) << "nothing acts before a player turn has ended";
    EXPECT_THAT(Step(true), ElementsAre(3, -2));
    EXPECT_THAT(Step(false), IsEmpty()) << "once per turn";
    EXPECT_THAT(Step(true), ElementsAre(3)) << "a one-turn effect is gone before it acts again";
    EXPECT_THAT(Names(), ElementsAre("Burn"));
    // The counter has reached the duration of 2, but the effect stays listed until the removal at
    // the start of the next step.
    EXPECT_EQ(bearer.statusEffects().value[0].durationCounter, 2);
    // Another turn ends, yet removal runs before actions, so Burn goes without a third hit.
    EXPECT_THAT(Step(true), IsEmpty());
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(StatusEffectsTest, TheClockOutsideTheEndOfThePlayersTurnLeavesEffectsAlone) {
    burn.actions = {{Action::Damage, 3}};
    bearer.ReplaceStatusEffects({StatusEffect{burn, 0}});
    // Has health but no effects; the systems must not give it an effect list.
    const GameEntity bystander = contexts.game().CreateEntity();
    bystander.ReplaceHealth(10);
    for (const CombatClockState previous :
         {CombatClockState::ItemPick, CombatClockState::EnemyAttack, CombatClockState::None}) {
        // Here the player's attack is the state being entered. An effect must wait until it is the
        // state just left.
        contexts.game().ReplaceCombatClock(CombatClockState::PlayerAttack, previous);
        EXPECT_THAT(Step(false), IsEmpty()) << int(previous);
    }
    EXPECT_EQ(bearer.statusEffects().value[0].durationCounter, 0);
    EXPECT_FALSE(bystander.hasStatusEffects());
}

TEST_F(StatusEffectsTest, EffectsReactWithTheOthersOnTheSameBearerAtOnce) {
    struct Case {
        StatusEffectComboInteraction interaction;
        std::vector<int> requests;
    };
    // Both reactions remove Burn and leave Soak, but just the first also asks for the combo's 5
    // damage.
    for (const Case& reaction : {Case{StatusEffectComboInteraction::DealDamageAndRemove, {5}},
                                 Case{StatusEffectComboInteraction::RemoveThisEffect, {}}}) {
        burn.combos = {{soak, reaction.interaction, 5}};
        // Puts both effects back, since the previous case removed Burn.
        bearer.ReplaceStatusEffects({StatusEffect{burn, 0}, StatusEffect{soak, 0}});
        // No turn has ended, so this damage comes from the combo and not from an action.
        EXPECT_EQ(Step(false), reaction.requests) << int(reaction.interaction);
        EXPECT_THAT(Names(), ElementsAre("Soak"));
    }

    // Mend is not on the bearer, so Burn must neither deal damage nor vanish.
    burn.combos = {{mend, StatusEffectComboInteraction::DealDamageAndRemove, 5}};
    bearer.ReplaceStatusEffects({StatusEffect{burn, 0}, StatusEffect{soak, 0}});
    EXPECT_THAT(Step(false), IsEmpty()) << "no partner, no reaction";
    EXPECT_THAT(Names(), ElementsAre("Burn", "Soak"));

    // A separate config object with Soak's name. Matching by object identity would find no partner
    // here.
    StatusEffectConfig sameName;
    sameName.name("Soak");
    burn.combos = {{sameName, StatusEffectComboInteraction::DealDamageAndRemove, 4},
                   {burn, StatusEffectComboInteraction::RemoveThisEffect, 0}};
    bearer.ReplaceStatusEffects({StatusEffect{burn, 0}, StatusEffect{soak, 0}});
    EXPECT_THAT(Step(false), ElementsAre(4)) << "partners are matched by asset name, and an effect meets itself";
    EXPECT_THAT(Names(), ElementsAre("Soak"));
}

} // namespace
