/*
 * Checks that a Ref knows when its object is gone, even after a new object has taken over the same
 * slot. The types cover a tracked class, an interface that is not tracked itself, and objects
 * without an id. Using an empty or stale reference throws.
 */
#include "Engine/Core/Ref.h"
#include "Engine/Core/Error.h"

#include <gmock/gmock.h>

#include <memory>

using Engine::Ref;

namespace {

class Shape {
public:
    virtual ~Shape() = default;
    virtual int corners() const = 0;
};

// Shape knows nothing of tracking, so a Ref<Shape> has to find the id through the whole object.
class Square final : public Engine::Tracked, public Shape {
public:
    int corners() const override { return 4; }
    int side = 2;
};

class Plain {};

TEST(Ref, AStaleHandleNeverReachesTheSlotsNextOccupant) {
    auto first = std::make_unique<Square>();
    const Ref<Square> stale = first.get();
    const Ref<Shape> staleShape = first.get();
    // Kept because the comparison with the next object needs it after the first is destroyed.
    const uint32_t slot = stale.id().index;
    first.reset();

    const auto next = std::make_unique<Square>();
    // Without the reuse of the slot, the checks below would not show that an old handle is told
    // apart from the new occupant.
    ASSERT_EQ(next->objectId().index, slot) << "the freed slot is handed out again";
    EXPECT_FALSE(stale);
    EXPECT_FALSE(staleShape);
    EXPECT_EQ(stale.get(), nullptr);
    EXPECT_EQ(staleShape.get(), nullptr);
    EXPECT_TRUE(stale == nullptr);
    EXPECT_FALSE(stale == next.get());
    EXPECT_THROW((void)stale->side, Engine::Error);
    EXPECT_THROW((void)staleShape->corners(), Engine::Error);

    const Ref<Shape> fresh = next.get();
    EXPECT_EQ(fresh->corners(), 4);
    EXPECT_EQ(fresh.As<Square>()->side, 2);
}

TEST(Ref, EmptyAndUntrackedReferencesSayWhatIsWrong) {
    const Ref<Square> empty;
    EXPECT_FALSE(empty);
    EXPECT_THAT([&] { (void)empty->side; },
                testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("An empty reference to a Square")));

    auto gone = std::make_unique<Square>();
    const Ref<Square> stale = gone.get();
    gone.reset();
    EXPECT_THAT([&] { (void)stale->side; },
                testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("used after it was destroyed")));

    // A Shape that is not tracked compiles as the target of a Ref<Shape>, so it can only be
    // refused at run time, by a throw. Its id is the empty one.
    struct Outline final : Shape {
        int corners() const override { return 0; }
    } outline;
    EXPECT_THROW(Ref<Shape>{&outline}, Engine::Error);
    EXPECT_EQ(Engine::IdOf(&outline), Engine::ObjectId{});
    Plain plain;
    EXPECT_EQ(Engine::IdOf(&plain), Engine::ObjectId{});
}

TEST(Ref, RenewingALifetimeEndsOnlyTheReferencesTakenBefore) {
    Engine::Lifetime run;
    const Ref<Engine::Lifetime> before = run;
    // The object stays alive at the same address, yet references taken earlier end and those taken
    // from now on are valid.
    run.Renew();
    const Ref<Engine::Lifetime> after = run;
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
    EXPECT_NE(before, after);
}

} // namespace
