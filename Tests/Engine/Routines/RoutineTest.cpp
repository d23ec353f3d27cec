/*
 * Runs coroutine routines in a booted engine and checks the notes they leave in a shared list.
 * Small tasks suspend on a wait, an operation or another routine, then append a line, often with
 * the frame number, so the list shows order and timing together. The tests start them with an
 * owner, run a known number of frames, then check the list and the handle, which tests true while
 * the routine is alive. The expected numbers rest on a step of 1/60 s: 0.5 s is 30 frames, 0.25 s
 * is 15.
 */
#include "Engine/Routines/Routine.h"
#include "Engine/Core/Time.h"
#include "Engine/Routines/AsyncOperation.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using Notes = std::vector<std::string>;

// The wait and the text are taken by value because a coroutine keeps its parameters in its own
// frame; references to a caller's temporaries would dangle after the first suspension. The list is
// a pointer, so it must outlive the routine.
Task<> NoteAfter(Detail::Wait wait, Notes* notes, std::string note) {
    co_await wait;
    notes->push_back(note + "@" + std::to_string(Time::frameCount()));
}

Task<int> Doubled(int value) {
    co_await NextFrame();
    co_return value * 2;
}

Task<> Chain(AsyncOperation operation, Routine other, Notes* notes) {
    notes->push_back("doubled " + std::to_string(co_await Doubled(21)));
    co_await operation;
    notes->push_back("operation@" + std::to_string(Time::frameCount()));
    co_await other;
    notes->push_back("after other@" + std::to_string(Time::frameCount()));
}

Task<> CatchFailure(AsyncOperation operation, Notes* notes) {
    try {
        co_await operation;
    } catch (const Error& error) {
        notes->push_back(error.what());
    }
}

/// Notes its own end, so that a test can see when a stopped routine is freed.
struct EndNote {
    Notes* notes;
    ~EndNote() { notes->push_back("freed"); }
};

Task<> Endless(Notes* notes) {
    // The note lives in the coroutine's frame. As the loop has no exit, its destructor runs when
    // that frame is destroyed from outside.
    const EndNote note{notes};
    for (;;) {
        co_await NextFrame();
        notes->push_back("tick");
    }
}

class Walker final : public Tracked {
public:
    explicit Walker(Notes& notes) : _notes(notes) {}
    // A member coroutine stores the this pointer, not the object, so a resume after the Walker is
    // gone would reach _notes through a dangling pointer. The engine has to end the routine first.
    Task<> Walk() {
        for (;;) {
            co_await NextFrame();
            _notes.push_back("step");
        }
    }

private:
    Notes& _notes;
};

class Routines : public EngineTest {
protected:
    Lifetime owner;
    Notes notes;
};

struct WaitCase {
    std::string what;
    float timeScale;
    std::function<Detail::Wait()> wait;
    // Counted from the boot; -1 means that the wait does not come due within the frames the test
    // runs.
    int resumeFrame;
};

TEST_F(Routines, EachWaitResumesWhenItIsDue) {
    const std::vector<WaitCase> cases{
        {"game seconds", 1, [] { return Seconds(0.5f); }, 30},
        {"game seconds at half speed", 0.5f, [] { return Seconds(0.5f); }, 60},
        {"game seconds with time stopped", 0, [] { return Seconds(0.5f); }, -1},
        {"real seconds with time stopped", 0, [] { return RealSeconds(0.5f); }, 30},
        {"no seconds", 1, [] { return Seconds(0); }, 1},
        {"the next frame", 1, [] { return NextFrame(); }, 1},
        {"the end of the frame", 1, [] { return EndOfFrame(); }, 1},
        {"the next fixed step", 1, [] { return NextFixedStep(); }, 1},
        {"a condition", 1, [] { return Until([] { return Time::frameCount() >= 5; }); }, 5},
        {"a condition that holds", 1, [] { return Until([] { return true; }); }, 0},
    };
    for (const WaitCase& wait : cases) {
        Boot();
        Time::timeScale(wait.timeScale);
        notes.clear();
        // A routine runs up to its first real wait as it starts, so a condition that already holds
        // notes frame 0.
        const Routine routine = StartRoutine(owner, NoteAfter(wait.wait(), &notes, "resumed"));
        // Ninety frames are 1.5 s, enough for the slowest case: 0.5 game seconds at half speed
        // take 1 s, or 60 frames.
        RunFrames(90);
        if (wait.resumeFrame < 0) {
            EXPECT_THAT(notes, testing::IsEmpty()) << wait.what;
            EXPECT_TRUE(routine) << wait.what;
        } else {
            EXPECT_THAT(notes, ElementsAre("resumed@" + std::to_string(wait.resumeFrame))) << wait.what;
            EXPECT_FALSE(routine) << wait.what;
        }
    }
}

Task<> ThreeEndsOfFrame(Notes* notes) {
    for (int i = 0; i < 3; ++i) {
        co_await EndOfFrame();
        notes->push_back("end@" + std::to_string(Time::frameCount()));
    }
}

TEST_F(Routines, TheEndOfTheFrameComesAfterLateUpdateAndEachFurtherOneIsAFrameLater) {
    struct Waiter final : Probe {
        void Update() override {
            Probe::Update();
            if (Time::frameCount() == 2) {
                // Started in Update of frame 2, the wait is still due in that same frame but after
                // LateUpdate, so late@2 comes before end@2.
                StartCoroutine(NoteAfter(EndOfFrame(), &ends, "end"));
            }
            if (Time::frameCount() == 5) {
                // The first end falls in frame 5. Awaiting the next one while that end is being
                // handled has to last until frame 6, not loop within frame 5.
                StartCoroutine(ThreeEndsOfFrame(&ends));
            }
        }
        void LateUpdate() override {
            Probe::LateUpdate();
            if (Time::frameCount() == 2) {
                ends.emplace_back("late@2");
            }
        }
        Notes ends;
    };
    const Ref<Waiter> waiter = GameObject::Create("W")->AddComponent<Waiter>();
    RunFrames(9);
    EXPECT_THAT(waiter->ends, ElementsAre("late@2", "end@2", "end@5", "end@6", "end@7"));
}

TEST_F(Routines, AwaitsTasksOperationsAndOtherRoutines) {
    const AsyncOperation operation;
    const Routine other = StartRoutine(owner, NoteAfter(Seconds(0.25f), &notes, "other"));
    const Routine chain = StartRoutine(owner, Chain(operation, other, &notes));
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("doubled 42"));
    operation.Complete();
    EXPECT_THAT(notes, ElementsAre("doubled 42", "operation@3")) << "an operation resumes its routine at once";
    // This runs up to frame 23. The other routine is due at 0.25 s, frame 15, and the chain that
    // awaits it goes on in that same frame.
    RunFrames(20);
    EXPECT_THAT(notes, ElementsAre("doubled 42", "operation@3", "other@15", "after other@15"));
    EXPECT_FALSE(chain);
}

TEST_F(Routines, AFailedOperationThrowsIntoTheRoutineThatAwaitsIt) {
    const AsyncOperation awaited;
    (void)StartRoutine(owner, CatchFailure(awaited, &notes));
    // The exception is rethrown at the co_await inside the routine, whose catch block notes it
    // before Fail returns; no frame is run here.
    awaited.Fail(std::make_exception_ptr(Error("no such scene")));
    EXPECT_THAT(notes, ElementsAre("no such scene"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "a received failure is not logged";

    AsyncOperation().Fail(std::make_exception_ptr(Error("nobody waits")));
    EXPECT_THAT(TakeErrors(), ElementsAre("nobody waits"));
}

TEST_F(Routines, AStoppedRoutineNeverResumesAndIsFreedAtTheEndOfTheFrame) {
    const Routine routine = StartRoutine(owner, Endless(&notes));
    RunFrames(2);
    routine.Stop();
    EXPECT_FALSE(routine);
    EXPECT_THAT(notes, ElementsAre("tick", "tick"));
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("tick", "tick", "freed"));
    // Stopping twice, or through an empty handle, has no effect.
    routine.Stop();
    Routine().Stop();
}

TEST_F(Routines, ARoutineWhoseOwnerIsGoneEnds) {
    auto mortal = std::make_unique<Lifetime>();
    const Routine owned = StartRoutine(*mortal, Endless(&notes));
    auto walker = std::make_unique<Walker>(notes);
    // The application outlives the walker, so it is the walker's own end that has to stop this
    // routine.
    const Routine walk = StartRoutine(ApplicationLifetime(), walker->Walk());
    RunFrames();
    mortal.reset();
    walker.reset();
    EXPECT_FALSE(owned);
    EXPECT_FALSE(walk) << "a method's routine ends with its object, whoever owns it";
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("tick", "step", "freed"));
}

TEST_F(Routines, ARoutineThatStopsItselfDoesNotEnterItsNextTask) {
    struct Stopper {
        static Task<> Enter(Notes* notes) {
            notes->push_back("entered");
            co_await NextFrame();
        }
        static Task<> Run(Routine* self, Notes* notes) {
            // This wait lets StartRoutine return and fill self before the routine reads it through
            // the pointer; without it, Stop would act on a handle that is still empty.
            co_await NextFrame();
            self->Stop();
            // The routine is already stopped here but its body is still running, so the nested
            // task must not even reach its first line.
            co_await Enter(notes);
            notes->push_back("went on");
        }
    };
    Routine self;
    self = StartRoutine(owner, Stopper::Run(&self, &notes));
    RunFrames(3);
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(Routines, AnErrorEndsOnlyItsOwnRoutine) {
    struct Failing {
        static Task<> Run() {
            co_await NextFrame();
            throw Error("routine broke");
        }
    };
    (void)StartRoutine(owner, Failing::Run());
    (void)StartRoutine(owner, NoteAfter(Seconds(0.1f), &notes, "other"));
    // The first routine throws in frame 1; the second is due after 0.1 s, frame 6, and has to get
    // there regardless.
    RunFrames(10);
    EXPECT_THAT(TakeErrors(), ElementsAre("routine broke"));
    EXPECT_THAT(notes, ElementsAre("other@6"));
}

TEST_F(Routines, ABehavioursRoutinesEndWhenItsObjectIsDeactivatedOrDestroyed) {
    const Ref<Probe> probe = GameObject::Create("P")->AddComponent<Probe>();
    const Routine first = probe->StartCoroutine(Endless(&notes));
    RunFrames();
    probe->enabled(false);
    EXPECT_TRUE(first) << "disabling the behaviour leaves its routines running";
    probe->gameObject()->SetActive(false);
    EXPECT_FALSE(first);
    EXPECT_FALSE(probe->StartCoroutine(Endless(&notes))) << "an inactive object starts none";

    probe->gameObject()->SetActive(true);
    const Routine second = probe->StartCoroutine(Endless(&notes));
    Destroy(probe->gameObject());
    RunFrames();
    EXPECT_FALSE(second);
}

TEST_F(Routines, DelayedAndRepeatingCallsFollowGameTime) {
    const Ref<Probe> probe = GameObject::Create("P")->AddComponent<Probe>();
    int repeats = 0;
    probe->Invoke("Ping", 0.5f);
    probe->InvokeRepeating([&] { ++repeats; }, 0.1f, 0.25f);
    // Deactivated before the journal is emptied, so that the wake, enable and disable entries are
    // dropped and the inactive object adds no updates. What is left is the delayed call.
    probe->gameObject()->SetActive(false);
    Probe::Take();
    RunFor(1);
    EXPECT_EQ(repeats, 4) << "at 0.1, 0.35, 0.6 and 0.85 s, also while inactive";
    EXPECT_THAT(Probe::Take(), ElementsAre("probe.Ping"));

    // One real second now adds two game seconds, up to 3.0 s. Calls fall at 0.1 + 0.25 k, and k =
    // 11 gives 2.85 s, so twelve have been made.
    Time::timeScale(2);
    RunFor(1);
    EXPECT_EQ(repeats, 12);
    probe->CancelInvoke();
    RunFor(1);
    EXPECT_EQ(repeats, 12);
}

} // namespace
