/*
 * Tests the behaviours attached to animator states and layers, using one controller that holds
 * them all. Each test sends the animator from Idle to Roll and back, then reads the parameters
 * that the behaviours wrote or the messages that the probes recorded. A roll takes exactly two
 * frames, a quarter of a second, and the cooldown test counts on that.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include <set>

using namespace Engine;

namespace {

// Idle notes that it was entered and, on leaving, that it was left. Each "Go" enters Roll, whose behaviours set the
// random parameters, call Ping below the animator and fire the trigger that leads back to Idle.
constexpr std::string_view Dice = R"({"type": "AnimatorController",
    "parameters": [{"name": "Go"}, {"name": "Back"}, {"name": "Entered", "kind": "Int"}, {"name": "Left", "kind": "Int"},
        {"name": "Layer", "kind": "Int"}, {"name": "Roll", "kind": "Float"}, {"name": "Whole", "kind": "Float"},
        {"name": "Pick", "kind": "Int"}, {"name": "Single", "kind": "Int"}, {"name": "Weighted", "kind": "Float"},
        {"name": "Mood", "kind": "Float"}],
    "layers": [{
        "behaviours": [{"type": "SetInt", "propertyName": "Layer", "value": 7}],
        "states": [
            {"name": "Idle", "transitions": [{"to": "Roll", "when": ["Go"]}], "behaviours": [
                {"type": "SetInt", "propertyName": "Entered", "value": 1},
                {"type": "SetInt", "propertyName": "Left", "value": 5, "when": "Exit"}]},
            {"name": "Roll", "transitions": [{"to": "Idle", "when": ["Back"]}], "behaviours": [
                {"type": "SetRandomFloat", "propertyName": "Roll", "min": 2, "max": 4},
                {"type": "SetRandomFloat", "propertyName": "Whole", "min": 1.7, "max": 3.9, "roundToInt": true},
                {"type": "SetRandomInt", "propertyName": "Pick", "min": 0, "max": 1, "dontRepeat": true},
                {"type": "SetRandomInt", "propertyName": "Single", "min": 3, "max": 3, "dontRepeat": true},
                {"type": "SetRandomWeightedFloat", "propertyName": "Weighted", "weights": "Config/Weights.json"},
                {"type": "SetRandomWeightedFloatWithCooldown", "propertyName": "Mood", "cooldown": 1,
                 "weights": {"type": "WeightedRandomConfig", "weights": [{"name": "calm", "weight": 0},
                                                                          {"name": "cheer", "weight": 1}]}},
                {"type": "BroadcastMessageOnEnter", "methodName": "Ping"},
                {"type": "BroadcastMessageOnEnter", "methodName": ""},
                {"type": "FireTriggerOnEnter", "triggerName": "Back"}]}]}]})";

class StateBehaviours : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelmaro::Common::RegisterCommonTypes(types); }

    void SetUp() override {
        EngineTest::SetUp();
        host->frameSeconds = 0.125;
        content.Write("Config/Weights.json", R"({"type": "WeightedRandomConfig", "weights": [
            {"name": "never", "weight": 0}, {"name": "often", "weight": 3}, {"name": "seldom", "weight": 1}]})");
        // Both configs are written before the scene loads, because the animator names the
        // controller by its path and the controller names the weights by theirs.
        content.Write("Animators/Dice.json", Dice);
        LoadScene(R"([{"name": "Dice", "components": {"Probe": {"label": "dice"},
            "Animator": {"controller": "Animators/Dice.json"}},
            "children": [{"name": "Pip", "components": {"Probe": {"label": "pip"}}}]}])");
        dice = Find<Animator>("Dice");
        RunFrames(1);
        // Throws away the calls recorded during start-up, so a test sees only those it causes.
        Probe::Take();
    }

    /// Sets off one roll and lets it run until it is back in Idle.
    void Roll() {
        dice->SetTrigger("Go");
        RunFrames(1);
        // A failed assertion here ends only this helper, not the test that called it.
        ASSERT_EQ(dice->currentState(), "Roll");
        RunFrames(1);
        ASSERT_EQ(dice->currentState(), "Idle") << "its own trigger led back";
    }

    Ref<Animator> dice;
};

TEST_F(StateBehaviours, SetParametersWhenStatesAndLayersBeginAndEnd) {
    EXPECT_EQ(dice->GetInteger("Layer"), 7) << "when the layer began";
    EXPECT_EQ(dice->GetInteger("Entered"), 1);
    EXPECT_EQ(dice->GetInteger("Left"), 0);
    Roll();
    EXPECT_EQ(dice->GetInteger("Left"), 5) << "on leaving Idle";
    std::vector<std::string> calls = Probe::Take();
    // The probes record other calls too; only the broadcast matters here. The order is checked as
    // well: the animator's own object, then its child.
    std::erase_if(calls, [](const std::string& call) { return !call.ends_with(".Ping"); });
    EXPECT_THAT(calls, testing::ElementsAre("dice.Ping", "pip.Ping")) << "on the animator's object and below";
}

TEST_F(StateBehaviours, RandomParametersStayInTheirRangesAndDontRepeatAlternates) {
    std::set<float> wholes;
    std::set<float> weighted;
    // Lies outside the range of 0 to 1, so the first pick cannot count as a repeat.
    int lastPick = -1;
    for (int roll = 0; roll < 40; ++roll) {
        Roll();
        const float value = dice->GetFloat("Roll");
        EXPECT_GE(value, 2);
        EXPECT_LE(value, 4);
        wholes.insert(dice->GetFloat("Whole"));
        weighted.insert(dice->GetFloat("Weighted"));
        const int pick = dice->GetInteger("Pick");
        EXPECT_NE(pick, lastPick) << "two values, never the same twice running";
        lastPick = pick;
        EXPECT_EQ(dice->GetInteger("Single"), 3) << "a range of one value gives it, and does not draw for ever";
    }
    // Cut down, the limits become 1 and 3. Forty rolls make it very unlikely, below one in a
    // million, that an even draw misses one of the three values.
    EXPECT_EQ(wholes, (std::set<float>{1, 2, 3})) << "whole numbers from 1.7 and 3.9 cut down, both included";
    // The parameter holds the index of the entry drawn: 1 for "often", 2 for "seldom", and never
    // 0, which has no weight.
    EXPECT_EQ(weighted, (std::set<float>{1, 2})) << "an entry without weight is never drawn";
}

// Only "cheer" has weight, so a real draw gives 1, and 0 means that the cooldown held it back.
// Rolls enter 0.25 seconds apart: roll 0 draws, rolls 1 to 3 are still cooling, and roll 4 comes
// exactly 1 second later and draws again.
TEST_F(StateBehaviours, WeightedDrawWaitsOutItsCooldownAfterADrawOtherThanTheDefault) {
    std::optional<float> lastDrawn;
    for (int roll = 0; roll < 12; ++roll) {
        Roll();
        // The roll entered its state one frame ago.
        const float enteredAt = Time::time() - 0.125f;
        const bool isCooling = lastDrawn && enteredAt - *lastDrawn < 1;
        EXPECT_FLOAT_EQ(dice->GetFloat("Mood"), isCooling ? 0 : 1) << "roll " << roll;
        if (!isCooling) {
            // Only a real draw starts the wait again; rolls made while it cools do not prolong it.
            lastDrawn = enteredAt;
        }
    }
}

} // namespace
