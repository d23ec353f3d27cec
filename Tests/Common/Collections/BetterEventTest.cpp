/*
 * Pins down the order in which BetterEvent calls its callbacks, and what happens when callbacks
 * are added or removed, between passes and during one. Callbacks write their names into a shared
 * list of strings, and each test compares that list with the expected order after an Invoke.
 */
#include "_KelmaroCommon/Scripts/Collections/BetterEvent.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using Kelmaro::Common::BetterEvent;
using testing::ElementsAre;

namespace {

struct CallbackRecord {
    std::vector<std::string> calls;

    Engine::Callback<> Named(std::string name) {
        // The callback keeps a pointer to this record, so the record must outlive every Invoke
        // that calls it.
        return [this, name] { calls.push_back(name); };
    }
};

TEST(BetterEvent, CallsInRegistrationOrderAndRemovesOneOccurrence) {
    CallbackRecord record;
    BetterEvent<> event{1};
    const Engine::Callback<> a = record.Named("a");
    const Engine::Callback<> b = record.Named("b");
    event.Add(a);
    event.Add(b);
    event.Add(record.Named("c"));
    event.Add(b);

    event.Invoke();
    EXPECT_THAT(record.calls, ElementsAre("a", "b", "c", "b")) << "the capacity is no limit";

    record.calls.clear();
    // Of the two entries for b, the earlier goes: a, b, c, b becomes a, c, b.
    event.Remove(b);
    event.Invoke();
    EXPECT_THAT(record.calls, ElementsAre("a", "c", "b"));

    record.calls.clear();
    event.Remove(b);
    event.Remove(b);
    event.Invoke();
    EXPECT_THAT(record.calls, ElementsAre("a", "c"));
}

TEST(BetterEvent, ChangesDuringAPassSkipAndRepeatNothing) {
    CallbackRecord record;
    BetterEvent<bool> event{10};
    Engine::Callback<bool> once;
    once = [&](bool) {
        record.calls.push_back("once");
        // Removing itself in mid-pass moves next up a place, and next must still be called.
        event.Remove(once);
    };
    const Engine::Callback<bool> next = [&](bool value) { record.calls.push_back(value ? "next:true" : "next:false"); };
    event.Add(once);
    event.Add(next);
    event.Add([&](bool) {
        record.calls.push_back("adds d");
        event.Add([&](bool) { record.calls.push_back("d"); });
    });

    event.Invoke(true);
    EXPECT_THAT(record.calls, ElementsAre("once", "next:true", "adds d", "d"));
    EXPECT_FALSE(event.Contains(once));
    EXPECT_TRUE(event.Contains(next));

    record.calls.clear();
    event.Invoke(false);
    // The d of the first pass runs again, and this pass adds a second one.
    EXPECT_THAT(record.calls, ElementsAre("next:false", "adds d", "d", "d"));
}

} // namespace
