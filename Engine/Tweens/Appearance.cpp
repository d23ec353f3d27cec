/*
 * Reads and writes the colour or picture of a component through functions registered for its
 * class, so callers need not know that class. Registrations live in a table held per application
 * and must be made before the lookups that rely on them. Searches go through the entries in the
 * order they were added.
 */
#include "Engine/Tweens/Appearance.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Core/TypeName.h"

#include <vector>

namespace Engine::Appearance {
namespace {

// The lists stay apart because an entry has only its own kind of functions set; calling the others
// would throw std::bad_function_call.
struct Accesses {
    std::vector<Detail::Access> colored;
    std::vector<Detail::Access> pictured;
};

Accesses& Table() {
    return PerApplication<Accesses>();
}

const Detail::Access* AccessOf(const std::vector<Detail::Access>& accesses, Component& component) {
    for (const Detail::Access& access : accesses) {
        // The test is a dynamic_cast, so a derived class also matches its base's entry. To use
        // functions of its own, it must be added before the base.
        if (access.is(component)) {
            return &access;
        }
    }
    return nullptr;
}

Ref<Component> FindIn(const std::vector<Detail::Access>& accesses, const GameObject& object) {
    // Classes form the outer loop, so registration order outranks component order: with A added
    // before B, an object holding B, then A gives A.
    for (const Detail::Access& access : accesses) {
        for (const auto& component : object.components()) {
            if (access.is(*component)) {
                return component.get();
            }
        }
    }
    return {};
}

const Detail::Access& Require(const std::vector<Detail::Access>& accesses, Component& component, const char* what) {
    const Detail::Access* access = AccessOf(accesses, component);
    if (!access) {
        throw Error("A {} on \"{}\" has no {}.", TypeName(typeid(component)), component.name(), what);
    }
    // Points into the vector, so it must be used before another Add, which may reallocate.
    return *access;
}

} // namespace

void Detail::AddColored(Access access) {
    Table().colored.push_back(std::move(access));
}

void Detail::AddPictured(Access access) {
    Table().pictured.push_back(std::move(access));
}

Ref<Component> FindColored(const GameObject& object) {
    return FindIn(Table().colored, object);
}

Color GetColor(Component& colored) {
    return Require(Table().colored, colored, "colour").getColor(colored);
}

void SetColor(Component& colored, Color color) {
    Require(Table().colored, colored, "colour").setColor(colored, color);
}

Ref<Component> FindPictured(const GameObject& object) {
    return FindIn(Table().pictured, object);
}

Ref<Sprite> GetSprite(Component& pictured) {
    return Require(Table().pictured, pictured, "picture").getSprite(pictured);
}

void SetSprite(Component& pictured, Ref<Sprite> sprite) {
    Require(Table().pictured, pictured, "picture").setSprite(pictured, sprite);
}

Vector3 GetPosition(Transform& transform) {
    return transform.localPosition();
}

void SetPosition(Transform& transform, Vector3 position) {
    transform.localPosition(position);
}

} // namespace Engine::Appearance
