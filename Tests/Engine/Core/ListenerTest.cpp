/*
 * Checks callbacks that belong to an owner: the Event skips them once the owner is destroyed and
 * can find or remove them by owner. A last test covers an exception thrown in the middle of a
 * pass.
 */
#include "Engine/Core/Event.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Event;

namespace {

// Being Tracked lets the event notice that it is gone, so it needs no destructor that removes its
// callbacks.
class Listener final : public Engine::Tracked {
public:
    Listener(std::vector<std::string>& calls, std::string name) : _calls(calls), _name(std::move(name)) {}
    void OnEvent(int value) { _calls.push_back(_name + std::to_string(value)); }

private:
    std::vector<std::string>& _calls;
    std::string _name;
};

TEST(Event, ListenersDestroyedBeforeOrDuringDeliveryAreNotCalled) {
    std::vector<std::string> calls;
    Event<int> event;
    auto before = std::make_unique<Listener>(calls, "before");
    auto during = std::make_unique<Listener>(calls, "during");
    const Listener stays(calls, "stays");

    event.Add(before.get(), &Listener::OnEvent);
    // Added ahead of the listener it destroys, so that one dies within the pass but before its
    // turn.
    event.Add([&](int) {
        calls.emplace_back("destroyer");
        during.reset();
    });
    event.Add(during.get(), &Listener::OnEvent);
    event.Add(&stays, [&](int value) { calls.push_back("stays" + std::to_string(value)); });
    before.reset();

    event.Invoke(1);
    EXPECT_THAT(calls, testing::ElementsAre("destroyer", "stays1"));
}

TEST(Event, MethodCallbacksCompareByOwnerAndMethod) {
    std::vector<std::string> calls;
    Event<int> event;
    Listener first(calls, "first");
    Listener second(calls, "second");
    event.Add(&first, &Listener::OnEvent);
    event.Add(&second, &Listener::OnEvent);
    // This callback is built anew, so finding it shows that owner and method are compared, not the
    // callback object.
    EXPECT_TRUE(event.Contains(Engine::Callback<int>(&first, &Listener::OnEvent)));

    event.Remove(&first, &Listener::OnEvent);
    event.Invoke(2);
    // Value 2 has reached only the second listener; once its callbacks are removed too, value 3
    // reaches nobody.
    event.RemoveAllOf(&second);
    event.Invoke(3);
    EXPECT_THAT(calls, testing::ElementsAre("second2"));
    EXPECT_TRUE(event.IsEmpty());
}

// The exception leaves Invoke at once, so callbacks further back are not called.
TEST(Event, AnErrorEndsThePassAndReachesTheCaller) {
    Event<> event;
    int calls = 0;
    event.Add([] { throw Engine::Error("broken listener"); });
    event.Add([&] { ++calls; });
    EXPECT_THROW(event.Invoke(), Engine::Error);
    EXPECT_EQ(calls, 0);
}

} // namespace
