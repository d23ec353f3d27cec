#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"

class Contexts;

namespace Engine {
class Button;
} // namespace Engine

namespace Kelmaro {

class MoveParticlesByMagnet;

/// Sends a flight of coins across the screen on a click, once the run has gathered some.
class MoveParticlesByMagnetButton final : public Engine::Behaviour {
public:
    /// The coins of one flight.
    static constexpr int FlightCount = 20;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<MoveParticlesByMagnet> particles;

private:
    void Awake() override;
    void OnClick();

    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
