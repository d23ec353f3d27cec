/*
 * Plays a particle burst and steers the live particles toward a world point by rewriting their
 * velocities. PlayAndMove stores the destination, starts the burst and launches a routine that
 * calls Pull once a frame until the duration has passed. Pull copies the particles into a buffer
 * kept between frames, changes them there and hands them back to the system.
 */
#include "_Game/Sources/Features/Board/Views/MoveParticlesByMagnet.h"

#include "Engine/Core/Time.h"
#include "Engine/Host/Screen.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Routines/Routine.h"

#include <algorithm>
#include <cmath>

namespace Kelmaro {

namespace {

// Only a starting size; Pull enlarges the buffer when more particles are alive.
constexpr int SmallestBuffer = 15;
// The pull is scaled by screen height over this value, so a screen 2160 pixels high pulls twice as
// hard.
constexpr float DesignHeight = 1080.0f;

} // namespace

void MoveParticlesByMagnet::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("_duration", _duration).AtLeast(0).Tooltip("Seconds of game time that the pull lasts.");
    fields.Add("_killDistance", _killDistance).AtLeast(0).Tooltip("Height from the destination at which one dies.");
    fields.Add("_startDelay", _startDelay).AtLeast(0).Tooltip("Seconds of a particle's age before it is pulled.");
    fields.Add("_magnetPull", _magnetPull);
    fields.Add("_particleSystem", _particleSystem).Required();
    fields.Add("_magnetBrakeDistance", _magnetBrakeDistance).AtLeast(0);
    // Must stay above zero because Pull divides by it; 1 leaves the speed unchanged and 2 halves
    // it each frame.
    fields.Add("_magnetBrakeStrength", _magnetBrakeStrength).Above(0);
}

void MoveParticlesByMagnet::Awake() {
    const int live = _particleSystem ? _particleSystem->particleCount() : 0;
    _particles.resize(static_cast<size_t>(std::max(live, SmallestBuffer)));
}

void MoveParticlesByMagnet::PlayAndMove(Engine::Vector3 start, Engine::Vector3 destination, int count) {
    _start = start;
    _destination = destination;
    // The count is written to the first burst, so one has to exist; any further bursts keep their
    // own settings.
    if (_particleSystem->emission.bursts.empty()) {
        _particleSystem->emission.bursts.emplace_back();
    }
    _particleSystem->emission.bursts[0].count = count;
    _particleSystem->Play();
    Engine::StartRoutine(*this, PullForAWhile());
}

// The end is measured against scaled game time, so slow motion stretches the pull. A duration of 0
// never enters the loop.
Engine::Task<> MoveParticlesByMagnet::PullForAWhile() {
    const float startTime = Engine::Time::time();
    while (Engine::Time::time() < startTime + _duration) {
        Pull(Engine::Time::deltaTime());
        co_await Engine::NextFrame();
    }
}

void MoveParticlesByMagnet::Pull(float deltaTime) {
    if (!_particleSystem) {
        return;
    }
    const int live = _particleSystem->particleCount();
    // The buffer grows but never shrinks, so later frames can reuse it without allocating.
    if (live > static_cast<int>(_particles.size())) {
        _particles.resize(static_cast<size_t>(live));
    }
    const int count = _particleSystem->GetParticles(_particles);
    // Particle positions are in simulation space, so the world destination is brought there first.
    // The fourth component of 1 makes the matrix's translation apply.
    const Engine::Vector4 local = glm::inverse(_particleSystem->simulationToWorld()) * Engine::Vector4(_destination, 1);
    const Engine::Vector3 target(local);
    const float screenFactor = static_cast<float>(Engine::Screen::height()) / DesignHeight;
    const float brakeDistanceSquared = _magnetBrakeDistance * _magnetBrakeDistance;
    for (int i = 0; i < count; ++i) {
        Engine::Particle& particle = _particles[static_cast<size_t>(i)];
        const float age = particle.startLifetime - particle.remainingLifetime;
        // Until the delay is over the pull is a zero vector. Its length then passes the brake test
        // below, so a waiting particle is slowed by the brake strength and not drawn in.
        const Engine::Vector3 pull = age > _startDelay ? target - particle.position : Engine::Vector3{};
        const float dy = std::abs(target.y - particle.position.y);
        // Only height counts here, whatever the sideways distance or the particle's age.
        if (dy < _killDistance) {
            particle.remainingLifetime = 0;
        }
        // Both sides are squared, which spares a square root. Past the brake distance, dividing by
        // dy makes the vertical part 1 in size: an offset of (3, 4) becomes (0.75, 1), while (3,
        // 0.5) becomes (6, 1).
        if (glm::dot(pull, pull) <= brakeDistanceSquared) {
            particle.velocity = particle.velocity / _magnetBrakeStrength;
        } else if (dy > 0) {
            // Level with the destination the pull has no finite size; such a particle is at its goal.
            particle.velocity = particle.velocity + pull / dy * _magnetPull * deltaTime * screenFactor;
        }
    }
    // Only the first count entries are current; the rest of the buffer may be left over from a
    // busier frame.
    _particleSystem->SetParticles(std::span<const Engine::Particle>(_particles.data(), static_cast<size_t>(count)));
}

} // namespace Kelmaro
