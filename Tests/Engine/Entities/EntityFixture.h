/*
 * Gives the entity tests a small context with four components and short helpers to change them.
 * The helpers follow the framework's cycle: get an object from the entity, set its fields, then
 * add it or put it in as a replacement. The killed flag carries no data and goes through one
 * shared object instead.
 */
#pragma once

#include "Engine/Entities/Context.h"
#include "Engine/Entities/EntityError.h"
#include "Engine/Entities/EntityIndex.h"
#include "Engine/Entities/IComponent.h"
#include "Engine/Entities/Systems.h"

#include <string>
#include <vector>

namespace EntitiesTest {

using namespace Engine::Entities;

/// The entity class of the test context, as the generated ones are: accessors over the handle, no fields.
class TestEntity : public Entity {};

struct HealthComponent final : IComponent {
    int value = 0;
};
struct PositionComponent final : IComponent {
    float x = 0;
    float y = 0;
};
struct NameComponent final : IComponent {
    std::string value;
};
// Without fields, one instance can stand for the flag on every entity.
struct KilledComponent final : IComponent {};

namespace Index {
// These numbers are positions in the name list and in the type list of TestContext; a change to
// one needs the same change in the others.
constexpr int Health = 0;
constexpr int Position = 1;
constexpr int Name = 2;
constexpr int Killed = 3;
// Has to stay one above the highest index.
constexpr int Total = 4;
} // namespace Index

inline const std::vector<std::string>& ComponentNames() {
    static const std::vector<std::string> names{"Health", "Position", "Name", "Killed"};
    return names;
}

// Owned by the program, not by a context, so it outlives each test's context.
inline KilledComponent& SharedKilled() {
    static KilledComponent shared;
    return shared;
}

class TestContext final : public Context<TestEntity> {
public:
    TestContext()
        : Context(Index::Total, 0,
                  ContextInfo{"Test",
                              ComponentNames(),
                              {typeid(HealthComponent), typeid(PositionComponent), typeid(NameComponent),
                               typeid(KilledComponent)}}) {}
};

// The names make groups print as AllOf(Health) rather than by number, which some tests compare.
inline Matcher<TestEntity> Only(int index) {
    Matcher<TestEntity> matcher = Matcher<TestEntity>::AllOf({index});
    matcher.SetComponentNames(ComponentNames());
    return matcher;
}

inline void AddHealth(const TestEntity& entity, int value) {
    auto& component = entity.CreateComponent<HealthComponent>(Index::Health);
    component.value = value;
    entity.AddComponent(Index::Health, component);
}

inline void ReplaceHealth(const TestEntity& entity, int value) {
    auto& component = entity.CreateComponent<HealthComponent>(Index::Health);
    // The object may come from the pool with an old value, so the value is set before it is handed
    // over.
    component.value = value;
    entity.ReplaceComponent(Index::Health, component);
}

inline int Health(const TestEntity& entity) {
    return entity.GetComponent<HealthComponent>(Index::Health).value;
}

inline void SetKilled(const TestEntity& entity, bool killed) {
    // Setting the flag to what it already is changes nothing and raises no event.
    if (killed == entity.HasComponent(Index::Killed)) {
        return;
    }
    if (killed) {
        entity.AddComponent(Index::Killed, SharedKilled());
    } else {
        entity.RemoveComponent(Index::Killed);
    }
}

} // namespace EntitiesTest
