/*
 * Simulates particles and turns them into quads. Play reaches StartCycle, which sets up the cycle
 * and asks to be animated; Animate then moves the live particles and, while emitting, lets
 * RunEmission work out how many are due, which Emit creates through MakeParticle. Fractions of a
 * particle wait in _owed between steps, and _time holds the place in the cycle. A stopped system
 * still counts as playing until its last particle dies. Drawing reads the same list through
 * BuildQuads, and simulationToWorld says where its coordinates lie.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Particles/ParticleTypes.h"

#include "Engine/Particles/ParticleRenderer.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/Transform.h"

#include <cmath>
#include <limits>

namespace Engine {

void ParticleSystem::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("duration", duration).Above(0).Tooltip("Seconds in a cycle");
    fields.Add("loop", loop);
    fields.Add("playOnAwake", playOnAwake).Tooltip("Plays each time it is enabled");
    fields.Add("isRealTime", isRealTime).Tooltip("Ignores the time scale");
    fields.Add("startDelay", startDelay).AtLeast(0);
    fields.Add("maxParticles", maxParticles).AtLeast(0);
    fields.Add("simulationSpace", simulationSpace);
    fields.Add("emission", emission);
    fields.Add("shape", shape);
    fields.Add("startLifetime", startLifetime).Tooltip("Seconds, above 0");
    fields.Add("startSpeed", startSpeed);
    fields.Add("startSize", startSize);
    fields.Add("startRotation", startRotation).Tooltip("Degrees");
    fields.Add("angularVelocity", angularVelocity).Tooltip("Degrees per second");
    fields.Add("startColors", startColors);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag).AtLeast(0);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("colorOverLife", colorOverLife);
    fields.Add("alignToVelocity", alignToVelocity);
    fields.Add("sprite", sprite);
}

void ParticleSystem::Validate() {
    // Checking the lower bound is enough, since RandomRange::Read refuses a range whose max is
    // below its min.
    if (startLifetime.min <= 0) {
        throw Error("expected a startLifetime above 0, found {}", startLifetime.min);
    }
    for (const ParticleBurst& burst : emission.bursts) {
        // A burst exactly at the duration is allowed, because CountBursts includes the end of its
        // interval.
        if (burst.time > duration) {
            throw Error("expected bursts within the cycle's {} s, found one at {} s", duration, burst.time);
        }
    }
    std::ranges::stable_sort(emission.bursts, {}, &ParticleBurst::time);
}

void ParticleSystem::DescribeOperations(Operations& operations) {
    operations.Add("Play", [this] { Play(); });
    operations.Add("Stop", [this] { Stop(); });
    operations.Add("Clear", [this] { Clear(); });
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        // Only this system, since starting the children as well would also play those whose
        // playOnAwake is off.
        Play(ParticleScope::OnlyThis);
    }
}

void ParticleSystem::OnDisable() {
    // Without this, a looping system enabled again would look as if it were still emitting, and
    // Play would skip StartCycle.
    _isEmitting = false;
    _particles.clear();
    _owed = 0;
}

// The action is a plain function pointer, so the lambdas passed in cannot capture and must work on
// the system they are given.
void ParticleSystem::ForScope(ParticleScope scope, void (*action)(ParticleSystem&)) {
    if (scope == ParticleScope::OnlyThis) {
        action(*this);
        return;
    }
    for (const Ref<ParticleSystem>& system : gameObject()->GetComponentsInChildren<ParticleSystem>()) {
        action(*system);
    }
}

void ParticleSystem::Play(ParticleScope scope) {
    ForScope(scope, [](ParticleSystem& system) {
        // Only a looping system carries on undisturbed; one that does not loop starts its cycle
        // over, start delay included.
        if (!system.isActiveAndEnabled() || (system.loop && system._isEmitting)) {
            return;
        }
        system.StartCycle();
    });
}

void ParticleSystem::Stop(ParticleScope scope) {
    ForScope(scope, [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear(ParticleScope scope) {
    ForScope(scope, [](ParticleSystem& system) {
        system._particles.clear();
        system._owed = 0;
    });
}

void ParticleSystem::StartCycle() {
    // Counting up from a negative time makes the delay part of the same clock: with a delay of
    // 0.5, emission begins when _time reaches 0.
    _time = -startDelay;
    _owed = 0;
    _isEmitting = true;
    _isAtCycleStart = true;
    // Starting from the current place keeps movement made before Play from being charged to
    // rateOverDistance.
    _lastPosition = transform()->position();
    KeepAnimating();
}

void ParticleSystem::Emit(int count) {
    if (!isActiveAndEnabled()) {
        return;
    }
    // maxParticles may have been lowered below the live count: 120 live with a limit of 100 leaves
    // room for 0, not -20.
    const int room = std::max(maxParticles - particleCount(), 0);
    for (int i = 0; i < std::min(count, room); ++i) {
        _particles.push_back(MakeParticle());
    }
    if (!_particles.empty()) {
        KeepAnimating();
    }
}

Particle ParticleSystem::MakeParticle() const {
    RandomGenerator& random = Random::cosmetic();
    // The fan is centred on the direction: 90 with a spread of 60 draws an angle from 60 to 120
    // degrees.
    const float angle = glm::radians(shape.direction + random.Range(-shape.spread / 2, shape.spread / 2));
    const Vector3 way{std::cos(angle), std::sin(angle), 0};
    Particle particle;
    particle.position = Vector3{random.Range(-0.5f, 0.5f) * shape.box.x, random.Range(-0.5f, 0.5f) * shape.box.y, 0} +
                        way * shape.radius.Draw();
    particle.velocity = way * startSpeed.Draw();
    // World particles take the object's placement once, at birth, and no longer follow it. The
    // velocity is only rotated, so the object's scale does not change the speed.
    if (simulationSpace == SimulationSpace::World) {
        particle.position = transform()->TransformPoint(particle.position);
        particle.velocity = transform()->rotation() * particle.velocity;
    }
    particle.startLifetime = startLifetime.Draw();
    particle.remainingLifetime = particle.startLifetime;
    particle.startSize = startSize.Draw();
    particle.rotation = startRotation.Draw();
    particle.angularVelocity = angularVelocity.Draw();
    if (!startColors.empty()) {
        particle.startColor = startColors[static_cast<size_t>(random.Range(0, static_cast<int>(startColors.size())))];
    }
    return particle;
}

bool ParticleSystem::Animate() {
    if (!isActiveAndEnabled()) {
        return false;
    }
    const float deltaTime = isRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Moving comes before emission, so particles born in this step are neither aged nor moved
    // until the next one.
    MoveParticles(deltaTime);
    if (_isEmitting) {
        RunEmission(deltaTime);
    }
    return isPlaying();
}

void ParticleSystem::MoveParticles(float deltaTime) {
    // Dead ones go first, so that a particle lives exactly its lifetime and the rest keep their order.
    std::erase_if(_particles, [deltaTime](Particle& particle) {
        particle.remainingLifetime -= deltaTime;
        return particle.remainingLifetime <= 0;
    });
    // The exponential makes the slowing independent of the frame rate: with a drag of 2, one step
    // of 0.5 s and two of 0.25 s both scale the speed by about 0.37.
    const float slowing = drag > 0 ? std::exp(-drag * deltaTime) : 1;
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + gravity * deltaTime) * slowing;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.angularVelocity * deltaTime;
    }
}

void ParticleSystem::RunEmission(float deltaTime) {
    float from = _time;
    float to = _time + deltaTime;
    _time = to;
    if (to < 0) {
        return;
    }
    // A step that crosses the end of the delay, say from -0.1 to 0.2, pays only for the 0.2 s
    // after it.
    from = std::max(from, 0.0f);
    int due = 0;
    // Each pass covers the part of the step that lies in one cycle. With a duration of 1 and
    // looping on, a step from 0.9 to 1.2 pays for 0.9 to 1, then for 0 to 0.2. A long step may run
    // through several cycles.
    while (true) {
        const float end = std::min(to, duration);
        if (emission.enabled) {
            due += CountBursts(from, end, _isAtCycleStart);
            // The rate is drawn anew for each pass and weighted by the time that the pass covers.
            _owed += emission.rateOverTime.Draw() * (end - from);
        }
        _isAtCycleStart = false;
        if (to < duration) {
            break;
        }
        if (!loop) {
            _isEmitting = false;
            break;
        }
        from = 0;
        to -= duration;
        _time = to;
        // The next pass includes time 0, so a burst there fires in every cycle; clearing the flag
        // after each pass keeps the following step from counting it twice.
        _isAtCycleStart = true;
    }
    const Vector3 position = transform()->position();
    if (emission.enabled && _lastPosition) {
        _owed += emission.rateOverDistance.Draw() * glm::distance(position, *_lastPosition);
    }
    // Updated even while emission is disabled, so that distance covered meanwhile is not owed once
    // it is enabled again.
    _lastPosition = position;
    // Only whole particles can be born: a rate of 10 over 0.25 s owes 2.5, so 2 are released and
    // 0.5 waits. Those that Emit has no room for are dropped, not owed again.
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(due + static_cast<int>(whole));
}

int ParticleSystem::CountBursts(float from, float to, bool withFrom) const {
    int count = 0;
    for (const ParticleBurst& burst : emission.bursts) {
        // Leaving out the start and including the end gives a burst on the border of two steps to
        // the earlier one only: a burst at 0.5 counts in 0.4 to 0.5, not in 0.5 to 0.6.
        if ((burst.time > from || (withFrom && burst.time == from)) && burst.time <= to) {
            count += burst.count;
        }
    }
    return count;
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    // A short buffer receives the oldest particles, since the list runs from oldest to newest.
    const size_t count = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> replacement) {
    _particles.clear();
    for (const Particle& particle : replacement) {
        // Writing back a particle without life left is how a caller removes it.
        if (particle.remainingLifetime > 0 && particleCount() < maxParticles) {
            _particles.push_back(particle);
        }
    }
    if (!_particles.empty() && isActiveAndEnabled()) {
        KeepAnimating();
    }
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    return particle.startColor * colorOverLife.Evaluate(particle.lifeFraction());
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    // An empty curve means an unchanged size, so it is not evaluated at all.
    return sizeOverLife.keys.empty() ? particle.startSize
                                     : particle.startSize * sizeOverLife.Evaluate(particle.lifeFraction());
}

Matrix4 ParticleSystem::simulationToWorld() const {
    // MakeParticle already placed world particles in the world, so applying the object's matrix
    // would move them twice.
    return simulationSpace == SimulationSpace::Local ? transform()->localToWorld() : Matrix4{1};
}

void ParticleSystem::BuildQuads(std::vector<Vertex>& vertices, std::vector<uint16_t>& indices, Color tint) const {
    const Vector2 pictureSize = sprite ? sprite->size() : Vector2{1};
    const float aspect = pictureSize.x > 0 ? pictureSize.y / pictureSize.x : 1;
    // 16-bit indices reach 65536 vertices, enough for 16384 quads in empty lists. Vertices already
    // in the list count too, and the newest particles are the ones left out.
    constexpr size_t Limit = std::numeric_limits<uint16_t>::max() + size_t{1};
    for (const Particle& particle : _particles) {
        if (vertices.size() + 4 > Limit) {
            break;
        }
        const float size = CurrentSize(particle);
        // A particle without movement in the plane has no heading, so it falls back on its own
        // rotation.
        const float degrees = alignToVelocity && (particle.velocity.x != 0 || particle.velocity.y != 0)
                                  ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x))
                                  : particle.rotation;
        const float angle = glm::radians(degrees);
        const Vector3 across = Vector3{std::cos(angle), std::sin(angle), 0} * (size / 2);
        // Both vectors are half extents from the centre: a size of 0.2 with a 200 by 100 picture
        // gives a quad 0.2 wide and 0.1 high.
        const Vector3 up = Vector3{-std::sin(angle), std::cos(angle), 0} * (size * aspect / 2);
        const Color color = CurrentColor(particle) * tint;
        const auto first = static_cast<uint16_t>(vertices.size());
        vertices.push_back({particle.position - across - up, {0, 0}, color});
        vertices.push_back({particle.position + across - up, {1, 0}, color});
        vertices.push_back({particle.position + across + up, {1, 1}, color});
        vertices.push_back({particle.position - across + up, {0, 1}, color});
        // The corners run counter-clockwise from the lower left, and both triangles share the
        // diagonal from corner 0 to corner 2. Adding `first` makes the indices right in lists that
        // already hold vertices.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<uint16_t>(first + corner));
        }
    }
}

void RegisterParticleTypes(TypeRegistry& types) {
    types.Add<ParticleSystem, ParticleRenderer>();
}

} // namespace Engine
