/*
 * Checks the order in which update managers call their subscribers, and what happens when the list
 * changes in the middle of a pass. Listeners write their names to one shared list, and a recorder
 * writes "Update" to it from an ordinary behaviour. The fixture's Frame empties that list, runs
 * the application and returns what was written, so each expectation covers a single frame.
 */
#include "_KelmaroCommon/Scripts/Managers/UpdateManager.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using Kelmaro::Common::IUpdateable;
using Kelmaro::Common::LateFrameManager;
using Kelmaro::Common::UpdateManager;
using testing::ElementsAre;

namespace {

struct Listener final : Tracked, IUpdateable {
    // Keeps a reference to the list, which therefore has to outlive the listener.
    Listener(std::vector<std::string>& calls, std::string name) : _calls(calls), _name(std::move(name)) {}

    void UpdateCallback() override {
        _calls.push_back(_name);
        // Runs after the name is written, so a listener that removes itself during its call still
        // appears in that frame.
        if (duringCall) {
            duringCall();
        }
    }

    std::function<void()> duringCall;

private:
    std::vector<std::string>& _calls;
    std::string _name;
};

class FrameRecorder final : public Behaviour {
public:
    // Null until a test sets it, so the other tests see the listeners' names alone.
    std::vector<std::string>* calls = nullptr;

private:
    void Update() override {
        if (calls) {
            calls->push_back("Update");
        }
    }
};

class UpdateManagerTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.Add<UpdateManager, LateFrameManager, FrameRecorder>(); }

    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"([{"name": "Managers", "components": {"LateFrameManager": {}, "UpdateManager": {}}},
                      {"name": "Recorder", "components": {"FrameRecorder": {}}}])");
        manager = Find<UpdateManager>("Managers");
    }

    // Each listener has its own allocation, so the references handed out here and to the manager
    // stay good when the vector grows, even from inside a call.
    Listener& Make(const std::string& name) { return *listeners.emplace_back(std::make_unique<Listener>(calls, name)); }

    /// The calls that one frame makes.
    std::vector<std::string> Frame() {
        calls.clear();
        RunFrames();
        return calls;
    }

    Ref<UpdateManager> manager;
    std::vector<std::string> calls;
    // Declared after the list of calls and so destroyed before it, which keeps the listeners'
    // references good to the end.
    std::vector<std::unique_ptr<Listener>> listeners;
};

TEST_F(UpdateManagerTest, CallsTheLatestFirstAndDuplicatesTwice) {
    EXPECT_THAT(Frame(), ElementsAre());
    Listener& a = Make("a");
    Listener& b = Make("b");
    manager->Subscribe(a);
    manager->Subscribe(b);
    manager->Subscribe(Make("c"));
    manager->Subscribe(a);
    // Subscribed as a, b, c, a and called from the back.
    EXPECT_THAT(Frame(), ElementsAre("a", "c", "b", "a"));

    // Removes one entry, the oldest: a, b, c, a becomes b, c, a, which is called as a, c, b.
    manager->UnSubscribe(a);
    EXPECT_THAT(Frame(), ElementsAre("a", "c", "b"));
    manager->UnSubscribe(a);
    // No entry of a is left, and removing it again changes nothing.
    manager->UnSubscribe(a);
    EXPECT_THAT(Frame(), ElementsAre("c", "b"));
}

TEST_F(UpdateManagerTest, ChangesDuringAPassSkipAndRepeatNothing) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    Listener& d = Make("d");
    Listener& e = Make("e");
    // The pass runs from e down to a, so when d is called, e is done and c, b and a are still to
    // come.
    for (Listener* listener : {&a, &b, &c, &d, &e}) {
        manager->Subscribe(*listener);
    }
    // d removes itself and two that are yet to be called, and adds one that waits for the next frame.
    d.duringCall = [&] {
        manager->UnSubscribe(d);
        manager->UnSubscribe(b);
        manager->UnSubscribe(a);
        manager->Subscribe(Make("late"));
    };
    // c keeps its turn although entries on both sides of it went away. What remains is c, e, late.
    EXPECT_THAT(Frame(), ElementsAre("e", "d", "c"));

    d.duringCall = nullptr;
    // Index 2 is c, last in a pass that starts with "late" and e, so it is destroyed just before
    // its turn and without unsubscribing.
    e.duringCall = [&] { listeners[2].reset(); };
    EXPECT_THAT(Frame(), ElementsAre("late", "e")) << "a listener destroyed before its call is skipped";
    // The destroyed listener does not come back in a later pass, and e's reset of an empty pointer
    // does nothing.
    EXPECT_THAT(Frame(), ElementsAre("late", "e"));
}

TEST_F(UpdateManagerTest, TheLatePassFollowsEveryUpdate) {
    Find<FrameRecorder>("Recorder")->calls = &calls;
    Find<LateFrameManager>("Managers")->Subscribe(Make("late"));
    manager->Subscribe(Make("early"));
    const std::vector<std::string> frame = Frame();
    // The order of "early" and "Update" is left open; what counts is that "late" comes after both.
    EXPECT_THAT(frame, testing::UnorderedElementsAre("early", "Update", "late"));
    EXPECT_EQ(frame.back(), "late");
}

} // namespace
