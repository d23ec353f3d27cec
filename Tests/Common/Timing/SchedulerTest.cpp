#include "_KelmaroCommon/Scripts/Timing/Scheduler.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using Kelmaro::Common::Scheduler;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SchedulerTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.Add<Scheduler>(); }

    void SetUp() override {
        EngineTest::SetUp();
        // Quarter seconds add up exactly, so a poll can fall exactly on a due time.
        host->frameSeconds = 0.25;
        LoadScene(R"([{"name": "Scheduling", "components": {"Scheduler": {}}}])");
        scheduler = Find<Scheduler>("Scheduling");
        // A repeating task of period 0 is due again at every later poll, so it records when polls happen.
        scheduler->Schedule([this] { polls.push_back(Time::time()); }, 0);
        ASSERT_TRUE(RunUntil([this] { return !polls.empty(); }));
        ASSERT_EQ(polls[0], Time::time());
    }

    /// Records the game time of each call under that name.
    std::function<void()> Note(std::string name) {
        return [this, name] { calls.push_back({name, Time::time()}); };
    }

    Ref<Scheduler> scheduler;
    std::vector<float> polls;
    std::vector<std::pair<std::string, float>> calls;
};

TEST_F(SchedulerTest, ARepeatingTaskRunsAtTheFirstPollMoreThanItsPeriodAfterItsLastRun) {
    scheduler->Schedule(Note("every 2"), 2);
    scheduler->Schedule(Note("every 0.5"), 0.5f);
    RunFor(12);

    ASSERT_GE(polls.size(), 12u);
    for (size_t i = 1; i < polls.size(); ++i) {
        EXPECT_FLOAT_EQ(polls[i] - polls[i - 1], 1) << "the default polling period";
    }
    for (const auto& [name, period] : {std::pair<std::string, float>("every 2", 2), {"every 0.5", 0.5f}}) {
        SCOPED_TRACE(name);
        std::vector<float> expected;
        for (size_t i = 1; i < polls.size(); ++i) {
            if (expected.empty() || polls[i] > expected.back() + period) {
                expected.push_back(polls[i]);
            }
        }
        std::vector<float> runs;
        for (const auto& [called, time] : calls) {
            if (called == name) {
                runs.push_back(time);
            }
        }
        EXPECT_EQ(runs, expected);
    }
    // Polls are whole seconds apart, so a task due exactly at a poll waits for the next: every third poll.
    const float first = polls[1];
    std::vector<float> everyTwo;
    for (const auto& [called, time] : calls) {
        if (called == "every 2") {
            everyTwo.push_back(time);
        }
    }
    EXPECT_THAT(everyTwo, ElementsAre(first, first + 3, first + 6, first + 9));
}

TEST_F(SchedulerTest, OneOffTasksRunOnceAtTheFirstPollAfterTheyAreDue) {
    const float now = polls.back();
    scheduler->Invoke(Note("next poll"));
    scheduler->InvokeInTime(now + 1, Note("due at a poll"));
    scheduler->InvokeDelayed(1.5f, Note("delayed"));
    scheduler->InvokeInTime(now + 3.25f, Note("late"));
    RunFor(6);
    // Within one poll the tasks run in the order of a walk from the last added to the first.
    EXPECT_THAT(calls, ElementsAre(std::pair("next poll", now + 1), std::pair("delayed", now + 2),
                                   std::pair("due at a poll", now + 2), std::pair("late", now + 4)));
}

TEST_F(SchedulerTest, AFailingHandlerIsLoggedAndTheOtherDueTasksStillRun) {
    scheduler->Invoke(Note("before"));
    scheduler->Schedule(
        [this] {
            calls.push_back({"failing", Time::time()});
            throw Error("handler failed");
        },
        0);
    scheduler->Invoke(Note("after"));
    RunFor(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("handler failed"), HasSubstr("handler failed")));
    const float first = polls[1];
    EXPECT_THAT(calls, testing::UnorderedElementsAre(std::pair("before", first), std::pair("failing", first),
                                                     std::pair("after", first), std::pair("failing", first + 1)))
        << "a repeating task that failed stays scheduled";
    EXPECT_EQ(polls.size(), 3u) << "the polls go on";
}

TEST_F(SchedulerTest, ARemovedTaskNeverRunsAgainEvenWhenRemovedDuringItsPoll) {
    Scheduler::TaskRef selfRemoving;
    Scheduler::TaskRef removedByAnother;
    Scheduler::TaskRef pending = scheduler->InvokeDelayed(2, Note("removed while pending"));
    selfRemoving = scheduler->Schedule(
        [&] {
            calls.push_back({"self removing", Time::time()});
            scheduler->RemoveTask(selfRemoving);
        },
        0);
    // Added last, the remover is met first in the walk from the last task to the first, so it runs ahead of its
    // victim in the same poll.
    removedByAnother = scheduler->Invoke(Note("removed by another"));
    scheduler->Invoke([&] { scheduler->RemoveTask(removedByAnother); });
    scheduler->RemoveTask(pending);
    scheduler->RemoveTask(pending);
    RunFor(4);
    EXPECT_THAT(calls, ElementsAre(std::pair("self removing", polls[1])));
}

} // namespace
