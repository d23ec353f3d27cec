#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Particles/ParticleSettings.h"
#include "Engine/Routines/Task.h"
#include "Engine/Scene/Behaviour.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Kelmaro {

/// Plays a burst of particles and pulls them, like a magnet, toward a destination such as a currency label.
class MoveParticlesByMagnet final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Bursts `count` particles from where the system stands and pulls them toward `destination`, a world point.
    void PlayAndMove(Engine::Vector3 start, Engine::Vector3 destination, int count);

    /// One frame's pull on every live particle, toward the destination in the system's simulation space.
    /// The pull is divided by the vertical distance, so it grows as a particle comes level with the destination.
    void Pull(float deltaTime);

    /// Seconds of game time that the pull lasts.
    float _duration = 1;
    /// A particle that comes this close to the destination's height, in world units, dies.
    float _killDistance = 0.1f;
    /// Seconds of a particle's age before the pull starts.
    float _startDelay = 0;
    float _magnetPull = 1;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    /// Within this distance of the destination a particle brakes instead of being pulled.
    float _magnetBrakeDistance = 0;
    /// What the speed of a braking particle is divided by in each frame.
    float _magnetBrakeStrength = 1;

    Engine::Vector3 destination() const { return _destination; }

private:
    void Awake() override;
    Engine::Task<> PullForAWhile();

    Engine::Vector3 _start;
    Engine::Vector3 _destination;
    std::vector<Engine::Particle> _particles;
};

} // namespace Kelmaro
