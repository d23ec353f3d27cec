/*
 * Checks how signals travel from those who raise them to those who listen, and how a panel moves
 * in and out. A raised signal is an entity in the meta context; the next frame delivers it to the
 * listeners and then removes it. The tests raise signals by a tap, by an event component or
 * directly, run a frame, and read the effect from a window, from active flags and from the calls
 * that the probes recorded.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tweens/TweenAnimation.h"
#include "Tests/Play/ViewsTest.h"
#include "Tests/Support/Probe.h"
#include "_Game/Sources/Features/Signals/Config/Signal.h"
#include "_Game/Sources/Features/Signals/Views/SignalViews.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

using Engine::Ref;
using Kelmaro::Common::GUI::Window;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Three signals, "Open", "Close" and "Both", which every listener below hears; "Both" is in both lists of each.
class SignalsTest : public ViewsTest {
protected:
    // The signal files are written before the scene is loaded, because the scene refers to them by
    // path. Stray and Carrier stand in no listener's lists, so they serve to show that an unknown
    // signal has no effect.
    void SetUp() override {
        ViewsTest::SetUp();
        for (const char* name : {"Open", "Close", "Both", "Stray"}) {
            content.Write(fmt::format("Config/TestSignals/{}.json", name), R"({"type": "Signal"})");
        }
        content.Write("Config/TestSignals/Carrier.json",
                      R"({"type": "ParamSignal", "param": "Config/InputConfig.json"})");
        // The first argument holds the objects found under "Ui/", the second those found by their
        // bare names. The Invoker pings a different probe for each direction, so the recorded
        // label tells which of its two lists answered.
        LoadUi(R"([
            {"name": "Raise", "components": {"RectTransform": {"size": [300, 200]}, "Image": {}, "Button": {},
                "SignalButton": {"signal": "Config/TestSignals/Open.json"}}},
            {"name": "Panel", "components": {"RectTransform": {"anchoredPosition": [0, 600], "size": [300, 200]},
                "CanvasGroup": {"alpha": 0}, "Window": {},
                "SignalWindow": {"openSignals": ["Config/TestSignals/Open.json", "Config/TestSignals/Both.json"],
                                 "closeSignals": ["Config/TestSignals/Close.json", "Config/TestSignals/Both.json"]}}}])",
               R"({"name": "Lamp", "components": {"ActivateOnSignal": {"startActive": false,
                    "activateSignals": ["Config/TestSignals/Open.json", "Config/TestSignals/Both.json"],
                    "deactivateSignals": ["Config/TestSignals/Close.json", "Config/TestSignals/Both.json"]}}},
                  {"name": "Sleeper", "active": false, "components": {"ActivateOnSignal": {"startActive": false,
                    "activateSignals": ["Config/TestSignals/Open.json"]}}},
                  {"name": "Plain", "active": false, "components": {"ActivateOnSignal": {"startActive": true}}},
                  {"name": "Listener", "components": {"Probe": {"label": "on"}}},
                  {"name": "OffListener", "components": {"Probe": {"label": "off"}}},
                  {"name": "Invoker", "components": {"InvokeOnSignal": {
                    "activateSignals": ["Config/TestSignals/Open.json", "Config/TestSignals/Both.json"],
                    "deactivateSignals": ["Config/TestSignals/Close.json", "Config/TestSignals/Both.json"],
                    "OnActivateSignal": [{"target": "#Listener", "operation": "Ping"}],
                    "OnDeactivateSignal": [{"target": "#OffListener", "operation": "Ping"}]}}},
                  {"name": "Emitter", "components": {"SignalEvent": {"signals": [
                    "Config/TestSignals/Close.json", "Config/TestSignals/Stray.json", "Config/TestSignals/Close.json"]}}})");
        RunFrames();
        // Drops whatever the probes recorded while the scene started, so a test sees just the
        // calls it causes.
        Probe::Take();
    }

    // Taking the calls also empties the record, so a second call returns just what came in since
    // the first. Entries other than pings are thrown away with it.
    static std::vector<std::string> Pings() {
        std::vector<std::string> pings;
        for (const std::string& call : Probe::Take()) {
            if (call.ends_with(".Ping")) {
                pings.push_back(call);
            }
        }
        return pings;
    }

    static Ref<Kelmaro::Signal> Load(const std::string& name) {
        return Engine::Resources::Load<Kelmaro::Signal>(fmt::format("Config/TestSignals/{}.json", name));
    }

    static MetaContext& meta() { return Contexts::sharedInstance().meta(); }
    // Counts the signals raised and not yet cleaned up, so it has to be read before the next frame
    // to see any.
    static int RaisedCount() { return meta().GetGroup(MetaMatcher::Signal()).count(); }
};

TEST_F(SignalsTest, AButtonTapReachesEveryListenerOnceAndTheSignalEndsWithTheFrame) {
    const Ref<Window> panel = Find<Window>("Ui/Panel");
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(Find("Lamp")->activeSelf()) << "startActive is applied when the scene starts";
    EXPECT_FALSE(Find("Sleeper")->activeSelf());
    EXPECT_TRUE(Find("Plain")->activeSelf()) << "with empty lists only startActive applies";

    // Press and release fall in separate frames, and the tap is complete on the release. The frame
    // after the release both raises the signal and delivers it, which is why its effects are
    // checked straight away.
    host->PointerDown(Centre);
    RunFrames();
    host->PointerUp(Centre);
    RunFrames();
    EXPECT_TRUE(panel->IsActive());
    EXPECT_TRUE(Find("Lamp")->activeSelf());
    EXPECT_TRUE(Find("Sleeper")->activeSelf()) << "an object inactive in the scene stays on once a signal wakes it";
    EXPECT_THAT(Pings(), ElementsAre("on.Ping"));
    EXPECT_EQ(RaisedCount(), 0) << "the cleanup ends the signal in the frame that delivered it";

    RunFrames(3);
    EXPECT_THAT(Pings(), IsEmpty()) << "delivered once";
    EXPECT_TRUE(Find("Plain")->activeSelf());
}

TEST_F(SignalsTest, ASignalInBothListsOpensActivatesAndInvokesBothActivationFirst) {
    // The panel starts closed and the lamp dark, so finding both on shows that activation decides
    // the end state when a signal is in both lists. The Invoker has no state to settle and makes
    // both calls, on before off.
    Kelmaro::RaiseSignal(Contexts::sharedInstance(), Load("Both"));
    RunFrames();
    EXPECT_TRUE(Find<Window>("Ui/Panel")->IsActive());
    EXPECT_TRUE(Find("Lamp")->activeSelf());
    EXPECT_THAT(Pings(), ElementsAre("on.Ping", "off.Ping"));
}

TEST_F(SignalsTest, AnEventRaisesItsSignalsInOrderAndTheSameOneTwiceIsDeliveredTwice) {
    // Everything is switched on first, since closing a panel that is already closed would prove
    // nothing. The bare Pings call below discards the ping that this causes.
    Kelmaro::RaiseSignal(Contexts::sharedInstance(), Load("Open"));
    RunFrames();
    Pings();
    ASSERT_TRUE(Find("Ui/Raise")->GetComponent<Kelmaro::SignalButton>());

    Find<Kelmaro::SignalEvent>("Emitter")->Call("Signal");
    // The emitter lists Close, Stray and Close, and each entry becomes an entity of its own: 3
    // raised, with the repeated one not merged. Stray reaches no list, so 2 pings remain.
    EXPECT_EQ(RaisedCount(), 3);
    RunFrames();
    EXPECT_THAT(Pings(), ElementsAre("off.Ping", "off.Ping"));
    EXPECT_FALSE(Find<Window>("Ui/Panel")->IsActive());
    EXPECT_FALSE(Find("Lamp")->activeSelf());
    EXPECT_TRUE(Find("Sleeper")->activeSelf()) << "a signal in neither list changes nothing";
}

TEST_F(SignalsTest, SignalsAreTheSameOnlyWhenTheyAreTheSameAssetAndAParamSignalIsOne) {
    const auto carrier = Engine::Resources::Load<Kelmaro::ParamSignal>("Config/TestSignals/Carrier.json");
    EXPECT_TRUE(carrier->param);
    // The copy has the same content as Open, so a comparison by content would open the panel.
    content.Write("Config/TestSignals/OpenCopy.json", R"({"type": "Signal"})");
    for (const char* name : {"OpenCopy", "Carrier", "Stray"}) {
        // Carrier is loaded here as a plain Signal, which works because a ParamSignal is one, and
        // it is raised in the same way.
        Kelmaro::RaiseSignal(Contexts::sharedInstance(), Load(name));
    }
    RunFrames();
    EXPECT_FALSE(Find<Window>("Ui/Panel")->IsActive()) << "a copy of the open signal is another signal";
    EXPECT_THAT(Pings(), IsEmpty());
}

TEST_F(SignalsTest, ADestroyedListenerHearsNothingMore) {
    Engine::Destroy(Find("Invoker"));
    // This frame lets the destruction finish before the signal is raised. The lamp checked below
    // proves that the signal was still delivered, so the missing ping comes from the destroyed
    // listener alone.
    RunFrames();
    Kelmaro::RaiseSignal(Contexts::sharedInstance(), Load("Open"));
    RunFrames();
    EXPECT_THAT(Pings(), IsEmpty());
    EXPECT_TRUE(Find("Lamp")->activeSelf());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

/// A panel that slides in when shown and back out again, driven by the signals through wired calls.
class MoveInOutTest : public ViewsTest {};

TEST_F(MoveInOutTest, MovesInFromHiddenAndBackOutStayingShown) {
    // One object starts inactive and the other active, to cover both ways a scene can leave a
    // panel. Neither tween plays by itself, so any movement comes from the calls below.
    LoadUi(R"([{"name": "Drawer", "active": false, "components": {"RectTransform": {"size": [200, 200]},
                  "TweenAnimation": {"kind": "Move", "value": [300, 0, 0], "isRelative": true, "duration": 0.5,
                                     "ease": "Linear", "autoPlay": false},
                  "MoveInOutAnimation": {}}},
               {"name": "Hidden", "components": {"RectTransform": {"size": [200, 200]},
                  "TweenAnimation": {"kind": "Move", "value": [300, 0, 0], "isRelative": true, "duration": 0.5,
                                     "autoPlay": false},
                  "MoveInOutAnimation": {}}}])");
    EXPECT_FALSE(Find("Ui/Hidden")->activeSelf()) << "it starts hidden however the scene left it";

    const Ref<Engine::GameObject> drawer = Find("Ui/Drawer");
    const float start = drawer->transform()->localPosition().x;
    // Called by its name, as a wired call would do it. The object is still inactive here, so the
    // call has to activate it as well as start the tween.
    drawer->RequireComponent<Kelmaro::MoveInOutAnimation>()->Call("MoveIn");
    EXPECT_TRUE(drawer->activeSelf());
    // The ease is linear, so half of the 0.5 seconds covers half of the 300 units, which is 150.
    // The tolerance of 20 allows for time advancing in whole frames.
    RunFor(0.25);
    EXPECT_NEAR(drawer->transform()->localPosition().x, start + 150, 20) << "halfway at half time";
    // Together with the first wait this makes 0.6 seconds, past the tween's 0.5, so the panel must
    // now stand at its end and the tolerance can be tight.
    RunFor(0.35);
    EXPECT_NEAR(drawer->transform()->localPosition().x, start + 300, 0.01);
    EXPECT_TRUE(drawer->activeSelf()) << "waking it does not hide it again";

    drawer->RequireComponent<Kelmaro::MoveInOutAnimation>()->MoveOut();
    RunFor(0.6);
    EXPECT_NEAR(drawer->transform()->localPosition().x, start, 0.01);
    EXPECT_TRUE(drawer->activeSelf());

    // The move is relative, so a second run that added to the first would end at start + 600.
    // Ending at start + 300 shows that moving out really returned the tween to its beginning.
    drawer->RequireComponent<Kelmaro::MoveInOutAnimation>()->MoveIn();
    RunFor(0.6);
    EXPECT_NEAR(drawer->transform()->localPosition().x, start + 300, 0.01) << "moves in again from its start";
}

} // namespace
