#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {
class Fields;
class GameObject;
} // namespace Engine

/// One enemy of a wave: its template and the coins it drops when killed.
struct Encounter {
    void Describe(Engine::Fields& fields);

    Engine::Ref<Engine::GameObject> enemy;
    int coinReward = 0;
};
