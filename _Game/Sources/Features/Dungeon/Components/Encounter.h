#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
} // namespace Engine

/// One enemy of a wave: its template and the coins it drops when killed.
struct Encounter {
    Engine::Ref<Engine::GameObject> enemy;
    int coinReward = 0;
};
