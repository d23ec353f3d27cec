/*
 * Runs animators over controllers written as JSON and checks their states, poses, events and
 * behaviour notes frame by frame. A test sets parameters, runs frames and reads the result; the
 * frame that enters a state shows its clip at time 0, and later frames move it on by 0.125 s each.
 * State behaviours write to one journal shared by all animators, while Probe notes the operations
 * that clip events call. Reading the probe empties it, so the order of those checks matters.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Tweens/Appearance.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Something with a colour, standing in for the pictures that clips tint.
class Paint final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields.Add("color", color); }
    Color color;
};

// Animators run copies of their state behaviours, so the notes are kept outside them in one list.
// Being static, the list outlives a test and has to be cleared in SetUp.
std::vector<std::string>& StateJournal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Notes the state events that it receives, and may set a trigger on entering.
class NoteStates final : public StateBehaviour {
public:
    void Describe(Fields& fields) override {
        fields.Add("label", label);
        fields.Add("trigger", trigger);
    }
    // Counts on the very object that is enabled, so the behaviour inside the loaded asset keeps 0
    // as long as only copies are run.
    void OnEnable() override { ++enabled; }
    void OnStateEnter(Animator& animator) override {
        Note("enter");
        // The name stays empty unless the content gives one, and then nothing is set. Otherwise
        // the parameter changes from inside the animator's own entry to the state.
        if (!trigger.empty()) {
            animator.SetTrigger(trigger);
        }
    }
    void OnStateExit(Animator&) override { Note("exit"); }
    void OnStateMachineEnter(Animator&) override { Note("machine enter"); }
    void OnStateMachineExit(Animator&) override { Note("machine exit"); }

    std::string label;
    std::string trigger;
    int enabled = 0;

private:
    // The label goes first, so that one animator's notes can be picked out of the shared journal
    // by how they begin.
    void Note(const std::string& what) { StateJournal().push_back(label + " " + what); }
};

/// Switches its object off, as an animation event at the end of a show often does.
class Hider final : public Behaviour {
private:
    void DescribeOperations(Operations& operations) override {
        // A clip event finds the operation by this name. It then runs in the middle of the
        // animator's own update and switches off the object that the animator is on.
        operations.Add("Hide", [this] { gameObject()->SetActive(false); });
    }
};

// Idle rests; a jump rises by 2 over half a second and calls Ping at a quarter second; landing goes back to Idle by
// itself. Hurt tints red and grows, from any state, on its trigger.
constexpr std::string_view Hero = R"({"type": "AnimatorController",
    "parameters": [{"name": "Jump"}, {"name": "Hurt"}, {"name": "Speed", "kind": "Float"},
                   {"name": "Lives", "kind": "Int", "value": 3}, {"name": "Grounded", "kind": "Bool", "value": 1}],
    "layers": [{
        "behaviours": [{"type": "NoteStates", "label": "layer"}],
        "anyState": [{"to": "Hurt", "when": ["Hurt"]}, {"to": "Dead", "when": ["Lives == 0"]}],
        "states": [
            {"name": "Idle", "behaviours": [{"type": "NoteStates", "label": "idle"}],
             "transitions": [{"to": "Jump", "when": ["Jump"]}, {"to": "Run", "when": ["Speed > 0.5", "Grounded"]},
                             {"to": "Fall", "when": ["!Grounded"]}]},
            {"name": "Jump", "clip": {"type": "AnimationClip", "duration": 0.5,
                "tracks": [{"ease": "Linear", "position": [[0, [0, 0]], [0.5, [0, 2]]]}],
                "events": [{"time": 0.25, "operation": "Ping"}]},
             "transitions": [{"to": "Idle"}]},
            {"name": "Run", "transitions": [{"to": "Idle", "when": ["Speed < 0.5"]}]},
            {"name": "Fall", "transitions": [{"to": "Idle", "when": ["Grounded"]}]},
            {"name": "Hurt", "clip": {"type": "AnimationClip", "duration": 1,
                "tracks": [{"ease": "Linear", "color": [[0, "#ffffff"], [1, "#ff0000"]], "scale": [[0, 1], [1, 2]]}]},
             "transitions": [{"to": "Idle", "exitTime": 1}]},
            {"name": "Dead", "behaviours": [{"type": "NoteStates", "label": "dead", "trigger": "Jump"}]}
        ]}]})";

class AnimatorTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.Add<Paint, NoteStates, Hider>(); }

    void SetUp() override {
        EngineTest::SetUp();
        // An eighth of a second is exact in binary, so the sum of frames meets the event at 0.25 s
        // and the clip's end at 0.5 s without rounding.
        host->frameSeconds = 0.125;
        StateJournal().clear();
        // Gives color tracks a way to read and write a Paint, which is a type of this test and
        // unknown to them otherwise.
        Appearance::AddColored<Paint>([](Paint& paint) { return paint.color; },
                                      [](Paint& paint, Color color) { paint.color = color; });
        content.Write("Animators/Hero.json", Hero);
        // The place and the scale differ from 0 and 1, so a clip that wrote its values outright,
        // and not relative to the rest pose, would be caught.
        LoadScene(R"([{"name": "Hero", "position": [1, 1], "scale": [2, 2, 1], "components": {
            "Probe": {"label": "hero"}, "Paint": {},
            "Animator": {"controller": "Animators/Hero.json"}}}])");
        hero = Find<Animator>("Hero");
        // Drops what the probe noted during loading, so that the tests start from an empty list.
        Probe::Take();
    }

    // Taking the notes empties the probe, so this counts the pings since the last call, and a
    // second call right away gives 0.
    int Pings() { return static_cast<int>(std::ranges::count(Probe::Take(), "hero.Ping")); }

    Ref<Animator> hero;
};

TEST_F(AnimatorTest, TriggerStartsAClipWhoseEventFiresOnceAtItsTime) {
    RunFrames(2);
    EXPECT_EQ(hero->currentState(), "Idle");
    hero->SetTrigger("Jump");
    // This frame enters Jump at time 0, so the hero is still in its rest pose. From then on its
    // height is 1 + 2 * t / 0.5: 1.5 at 0.125 s and 2.5 at 0.375 s.
    RunFrames(1);
    EXPECT_EQ(hero->currentState(), "Jump");
    EXPECT_FALSE(hero->GetBool("Jump")) << "the transition used up the trigger";
    EXPECT_EQ(hero->transform()->localPosition(), Vector3(1, 1, 0));

    RunFrames(1);
    EXPECT_FLOAT_EQ(hero->transform()->localPosition().y, 1.5f) << "clips move from the rest pose";
    EXPECT_EQ(Pings(), 0);
    RunFrames(1);
    EXPECT_EQ(Pings(), 1) << "at 0.25 s";
    RunFrames(1);
    EXPECT_EQ(Pings(), 0);
    EXPECT_FLOAT_EQ(hero->transform()->localPosition().y, 2.5f);
    RunFrames(1);
    EXPECT_EQ(hero->currentState(), "Idle") << "at the clip's end, by the transition without conditions";
    RunFrames(4);
    EXPECT_EQ(Pings(), 0);
    EXPECT_EQ(hero->currentState(), "Idle");
}

TEST_F(AnimatorTest, ConditionsOnFloatsIntsAndBoolsChooseTheWay) {
    RunFrames(1);
    // At exactly 0.5 neither "Speed > 0.5" nor "Speed < 0.5" holds, so this value moves the hero
    // neither into Run nor out of it.
    hero->SetFloat("Speed", 0.5f);
    RunFrames(1);
    EXPECT_EQ(hero->currentState(), "Idle") << "0.5 is not above 0.5";
    // The speed is now enough for Run but Grounded is not set, so the next way in Idle's list, the
    // one on !Grounded, is taken.
    hero->SetFloat("Speed", 0.75f);
    hero->SetBool("Grounded", false);
    RunFrames(1);
    EXPECT_EQ(hero->currentState(), "Fall") << "Run needs both of its conditions";
    hero->SetBool("Grounded", true);
    // Two changes are needed, Fall to Idle and Idle to Run, since Fall has no way straight to Run.
    RunFrames(2);
    EXPECT_EQ(hero->currentState(), "Run");
    hero->SetFloat("Speed", 0);
    RunFrames(1);
    EXPECT_EQ(hero->currentState(), "Idle");
    EXPECT_EQ(hero->GetInteger("Lives"), 3) << "the first value from content";

    // Idle has no way to Dead of its own; the layer's anyState list leads there. Its condition
    // goes on holding in the frames that follow.
    hero->SetInteger("Lives", 0);
    RunFrames(1);
    EXPECT_EQ(hero->currentState(), "Dead");
    RunFrames(3);
    EXPECT_EQ(hero->currentState(), "Dead") << "a way from any state does not restart its own state without a trigger";
    EXPECT_TRUE(hero->GetBool("Jump")) << "set on entering Dead, and no way out uses it";

    // An unknown parameter is reported in the log and does not throw, so the value returned is of
    // no interest here.
    hero->GetFloat("Missing");
    EXPECT_THAT(logged.back(), HasSubstr("has no parameter Missing"));
}

TEST_F(AnimatorTest, StateBehavioursHearEnterAndExitOnTheirOwnCopies) {
    RunFrames(1);
    hero->SetTrigger("Jump");
    RunFrames(1);
    // The copy starts in Idle although the original is in Jump, which gives the journal its second
    // machine enter and idle enter.
    const Ref<GameObject> other = Instantiate(hero->gameObject());
    RunFrames(1);
    other->SetActive(false);
    // Switching off leaves the state first and the machine after it. The copy notes both; the hero
    // is in Jump, which has no behaviours, so it adds just its machine exit.
    hero->enabled(false);
    EXPECT_THAT(StateJournal(), ElementsAre("layer machine enter", "idle enter", "idle exit", "layer machine enter",
                                            "idle enter", "idle exit", "layer machine exit", "layer machine exit"));

    const Ref<AnimatorController> controller = Resources::Load<AnimatorController>("Animators/Hero.json");
    // The cast is to a reference, so a behaviour of another type would throw here instead of
    // giving a null pointer.
    const auto& original = dynamic_cast<NoteStates&>(*controller->layers[0].behaviours[0]);
    EXPECT_EQ(original.enabled, 0) << "the asset itself is never run";
    // The hero got to 0.125 s of its jump and the copy stayed in Idle, so the event at 0.25 s was
    // not reached.
    EXPECT_EQ(Pings(), 0);
}

TEST_F(AnimatorTest, ClipsTintAndScaleAndAPlayedStateStartsAtOnce) {
    RunFrames(1);
    hero->SetTrigger("Hurt");
    // One frame enters Hurt and four more bring its clip to 0.5 s of 1. Half way from white to red
    // leaves green at 0.5, and the scale factor of 1.5 turns the rest scale 2 into 3.
    RunFrames(5);
    EXPECT_EQ(hero->currentState(), "Hurt");
    const Color color = hero->GetComponent<Paint>()->color;
    EXPECT_FLOAT_EQ(color.r, 1);
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    EXPECT_FLOAT_EQ(hero->transform()->localScale().x, 3) << "scale multiplies the rest scale of 2";
    EXPECT_FLOAT_EQ(hero->transform()->localScale().z, 1.5f);

    // Hurt has no transition to Jump, so this shows that Play needs none. One frame enters the
    // state, and the five after it cover the clip's half second and the return to Idle.
    hero->Play("Jump");
    RunFrames(1);
    EXPECT_EQ(hero->currentState(), "Jump");
    RunFrames(5);
    EXPECT_EQ(hero->currentState(), "Idle");
    EXPECT_EQ(Pings(), 1);
}

TEST_F(AnimatorTest, AnimatorSwitchedOffByItsOwnEventOrClipStopsThereAndStartsAfreshLater) {
    // Show hides its object by an event at 0.25 s. Fade does so by an active track, whose keys at
    // 0.24 and 0.25 make the change sharp. Count decides whether Show gives way to Fade.
    LoadScene(R"([{"name": "Popup", "components": {"Hider": {}, "Animator": {"controller": {
        "type": "AnimatorController", "parameters": [{"name": "Count", "kind": "Int"}],
        "layers": [{"behaviours": [{"type": "NoteStates", "label": "popup"}], "states": [
            {"name": "Show", "clip": {"type": "AnimationClip", "duration": 1,
                "tracks": [{"ease": "Linear", "position": [[0, 0], [1, 4]]}],
                "events": [{"time": 0.25, "operation": "Hide"}]},
             "transitions": [{"to": "Fade", "when": ["Count > 9"]}]},
            {"name": "Fade", "clip": {"type": "AnimationClip", "duration": 1,
                "tracks": [{"active": [[0, 1], [0.24, 1], [0.25, 0]], "scale": [[0, 1], [1, 2]]}]}}]}]}}}}])",
              "Popup");
    const Ref<Animator> popup = Find<Animator>("Popup");
    RunFrames(1);
    // 5 is not above 9, so Show plays on, but it differs from the first value 0, so the check
    // after switching on again can tell that the parameter was reset.
    popup->SetInteger("Count", 5);
    RunFrames(2);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "hidden at 0.25 s";
    // The event stops the animator before the pose of that frame is written: x stays at 4 * 0.125
    // = 0.5 and does not reach 1.
    EXPECT_FLOAT_EQ(popup->transform()->localPosition().x, 0.5f) << "the pose of the frame before";
    std::vector<std::string> notes = StateJournal();
    // The hero loaded in SetUp writes to the same journal, so its notes are taken out first.
    std::erase_if(notes, [](const std::string& note) { return !note.starts_with("popup"); });
    EXPECT_THAT(notes, ElementsAre("popup machine enter", "popup machine exit"));

    popup->gameObject()->SetActive(true);
    EXPECT_EQ(popup->GetInteger("Count"), 0) << "the parameters start again";
    // 10 is above 9, so the first frame enters Fade at time 0 and the second brings it to 0.125 s,
    // where the active track still gives 1.
    popup->SetInteger("Count", 10);
    RunFrames(2);
    EXPECT_EQ(popup->currentState(), "Fade");
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    RunFrames(1);
    // Unlike the event, the track does not hold back the pose of its frame: the scale for 0.25 s
    // is written too, 1 + (1 - 0.7071) / 2, about 1.146.
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "its clip switched it off at 0.25 s";
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1 + (1 - std::cos(Pi / 4)) / 2)
        << "the default in-out-sine easing, a quarter of the way";
}

TEST_F(AnimatorTest, AStarInAPathFollowsWhicheverLookIsWornEvenOneChangedWhileItPlays) {
    // Both keys hold the same red, so the check does not depend on how far the clip has played,
    // and the loop keeps it playing.
    LoadScene(R"([{"name": "Frog", "components": {"Animator": {"controller": {
        "type": "AnimatorController", "layers": [{"states": [{"name": "Glow", "clip": {"type": "AnimationClip",
            "duration": 1, "loop": true, "tracks": [{"path": "Look/*/Face", "ease": "Linear",
                "color": [[0, "#ff0000"], [1, "#ff0000"]]}]}}]}]}}},
        "children": [{"name": "Look", "children": [
            {"name": "Green", "children": [{"name": "Face", "components": {"Paint": {}}}]}]}]}])",
              "Frog");
    RunFrames(2);
    EXPECT_EQ(Find<Paint>("Frog/Look/Green/Face")->color, Color::Red()) << "the look of whatever name";

    // The new look is put beside the old one before that is destroyed, and the animator is neither
    // restarted nor told. The star therefore has to be matched again while the clip plays, not
    // just once at its start.
    const Ref<GameObject> ember = GameObject::Create("Ember", Find("Frog/Look")->transform());
    GameObject::Create("Face", ember->transform())->AddComponent<Paint>();
    Destroy(Find("Frog/Look/Green"));
    RunFrames(3);
    EXPECT_EQ(Find<Paint>("Frog/Look/Ember/Face")->color, Color::Red()) << "the look put on in its place";
}

TEST_F(AnimatorTest, BrokenControllersAreRefusedWithTheirFault) {
    struct Case {
        std::string_view layers;
        std::string_view message;
    };
    // The rows fail in turn for a target state that does not exist, an unknown parameter, an
    // unknown comparison on the known Speed, a name used twice, and keys that go back from 0.5 to
    // 0.25.
    const Case cases[] = {
        {R"([{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}])", "to a state of its layer"},
        {R"([{"states": [{"name": "A", "transitions": [{"to": "A", "when": ["Nope"]}]}]}])",
         "one of the controller's parameters"},
        {R"([{"states": [{"name": "A", "transitions": [{"to": "A", "when": ["Speed >> 2"]}]}]}])",
         "a condition such as"},
        {R"([{"states": [{"name": "A"}, {"name": "A"}]}])", "different names"},
        {R"([{"states": [{"name": "A", "clip": {"type": "AnimationClip", "duration": 1,
             "tracks": [{"position": [[0.5, 1], [0.25, 2]]}]}}]}])",
         "after the previous key's"},
    };
    int number = 0;
    for (const Case& broken : cases) {
        // A new path for each row, so that no load can be answered with an earlier row's
        // controller.
        const std::string path = fmt::format("Animators/Broken{}.json", ++number);
        content.Write(
            path, fmt::format(R"({{"type": "AnimatorController", "parameters": [{{"name": "Speed"}}], "layers": {}}})",
                              broken.layers));
        // If the load goes through, ADD_FAILURE notes it without ending the test, so the remaining
        // rows are still tried. An exception other than Error is not caught here.
        try {
            Resources::Load<AnimatorController>(path);
            ADD_FAILURE() << broken.layers;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(broken.message)) << broken.layers;
        }
    }
}

} // namespace
