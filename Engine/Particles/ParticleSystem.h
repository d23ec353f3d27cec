#pragma once

#include "Engine/Animation/AnimationModule.h"
#include "Engine/Core/Curves.h"
#include "Engine/Particles/ParticleSettings.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Behaviour.h"

#include <span>

namespace Engine {

enum class SimulationSpace { Local, World };
enum class ParticleScope { WithChildren, OnlyThis };

/// Emits and moves many small sprites, and hands their quads to whatever draws it. While it neither emits nor has
/// particles, it is not simulated. Disabling it stops and clears it. Play, Stop and Clear are also named operations.
class ParticleSystem final : public Behaviour, public Animated {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// Starts a cycle and keeps the live particles; a looping system that already emits just goes on.
    /// Does nothing on an inactive object.
    void Play(ParticleScope scope = ParticleScope::WithChildren);
    /// No more are born; the live ones finish.
    void Stop(ParticleScope scope = ParticleScope::WithChildren);
    void Clear(ParticleScope scope = ParticleScope::WithChildren);
    /// Releases particles now, whether or not it is playing.
    void Emit(int count);

    bool isEmitting() const { return _isEmitting; }
    bool isPlaying() const { return _isEmitting || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    /// The live particles, oldest first, to read or change in place. Do not keep the span.
    std::span<Particle> particles() { return _particles; }
    /// Copies as many as fit, and returns how many that were.
    int GetParticles(std::span<Particle> buffer) const;
    /// Replaces the live particles.
    void SetParticles(std::span<const Particle> replacement);
    Color CurrentColor(const Particle& particle) const;
    float CurrentSize(const Particle& particle) const;

    /// Where the particles' coordinates lead into the world: the object's placement, or nothing for world particles.
    Matrix4 simulationToWorld() const;
    /// Two triangles for each live particle, in the simulation space, oldest first, coloured and sized for its age and
    /// tinted; the picture's uv runs from 0 to 1. Adds to what the lists hold, as long as the indices fit.
    void BuildQuads(std::vector<Vertex>& vertices, std::vector<uint16_t>& indices, Color tint = {}) const;

    /// Seconds in a cycle.
    float duration = 1;
    bool loop = false;
    /// Plays each time it is enabled.
    bool playOnAwake = true;
    bool isRealTime = false;
    float startDelay = 0;
    int maxParticles = 1000;
    /// Local particles move with the object; in the world they stay where they were born.
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ParticleEmission emission;
    ParticleShape shape;

    RandomRange startLifetime{1};
    RandomRange startSpeed{1};
    /// The width of the sprite.
    RandomRange startSize{0.2f};
    RandomRange startRotation;
    RandomRange angularVelocity;
    /// Each particle takes one of these; white when there are none.
    std::vector<Color> startColors;

    /// An acceleration, in the simulation space.
    Vector3 gravity;
    /// Speed falls by the factor e every `1 / drag` seconds.
    float drag = 0;
    /// Multiplies the start size; without keys the size stays.
    AnimationCurve sizeOverLife;
    Gradient colorOverLife;
    /// Turns the sprite's x axis along the particle's way.
    bool alignToVelocity = false;
    /// Empty for plain squares.
    Ref<Sprite> sprite;

private:
    void DescribeOperations(Operations& operations) override;
    void OnEnable() override;
    void OnDisable() override;
    bool Animate() override;

    void ForScope(ParticleScope scope, void (*action)(ParticleSystem&));
    void StartCycle();
    void MoveParticles(float deltaTime);
    void RunEmission(float deltaTime);
    /// The particles of the bursts after `from` (or at it, for the start of a cycle), up to and including `to`.
    int CountBursts(float from, float to, bool withFrom) const;
    Particle MakeParticle() const;

    std::vector<Particle> _particles;
    /// The place in the cycle; negative during the start delay.
    float _time = 0;
    /// Particles that are due at the next step, by when the caller has placed and scaled the object.
    float _owed = 0;
    std::optional<Vector3> _lastPosition;
    bool _isEmitting = false;
    /// The next step begins a cycle, so a burst at time 0 is due.
    bool _isAtCycleStart = false;
};

} // namespace Engine
