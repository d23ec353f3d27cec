/*
 * Checks that a pass over an Event's callbacks stays correct while they add, remove or destroy
 * things. The callbacks write into a list or counter, which shows who was called and in what
 * order.
 */
#include "Engine/Core/Event.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using Engine::Callback;
using Engine::Event;

namespace {

TEST(Event, CallsInOrderAndSurvivesChangesDuringItsOwnPass) {
    Event<> event;
    std::vector<std::string> calls;
    Callback<> second = [&] { calls.push_back("second"); };
    // Declared before it is assigned, because the lambda needs the finished callback in order to
    // remove it.
    Callback<> self;
    self = [&] {
        calls.push_back("self");
        event.Remove(self);
    };
    event.Add([&] { calls.push_back("first"); });
    event.Add(self);
    event.Add(second);
    event.Add([&] {
        calls.push_back("last");
        // Joins the running pass and is called at its end. Each pass adds one more, so the second
        // pass calls "added" twice.
        event.Add([&] { calls.push_back("added"); });
    });

    event.Invoke();
    EXPECT_THAT(calls, testing::ElementsAre("first", "self", "second", "last", "added"));

    calls.clear();
    event.Remove(second);
    event.Invoke();
    EXPECT_THAT(calls, testing::ElementsAre("first", "last", "added", "added"));
}

TEST(Event, RemovingAnUncalledCallbackSkipsNothingElse) {
    Event<int> event;
    std::vector<int> calls;
    // Would record 10 if it were called.
    Callback<int> later = [&](int value) { calls.push_back(value * 10); };
    event.Add([&](int value) {
        calls.push_back(value);
        event.Remove(later);
    });
    event.Add([&](int value) { calls.push_back(value + 1); });
    event.Add(later);
    event.Add([&](int value) { calls.push_back(value + 2); });

    event.Invoke(1);
    EXPECT_THAT(calls, testing::ElementsAre(1, 2, 3));
}

TEST(Event, MayBeDestroyedByItsOwnCallback) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    event->Add([&] {
        ++calls;
        // Destroys the event from inside its own pass; the callback after this one must then not
        // run.
        event.reset();
    });
    event->Add([&] { ++calls; });
    event->Invoke();
    EXPECT_EQ(calls, 1);
}

} // namespace
