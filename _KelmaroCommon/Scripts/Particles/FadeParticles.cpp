#include "_KelmaroCommon/Scripts/Particles/FadeParticles.h"

#include "Engine/Particles/ParticleSystem.h"

namespace Kelmaro::Common {

void FadeParticles::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("_fadeTime", _fadeTime).AtLeast(0).Tooltip("Seconds of game time over which the particles fade.");
    fields.Add("_startDelay", _startDelay).AtLeast(0).Tooltip("Seconds of game time before the fade begins.");
}

void FadeParticles::Validate() {
    RequireComponent<ParticleSystem>();
}

void FadeParticles::DescribeOperations(Operations& operations) {
    operations.Add("FadeOut", [this] { FadeOut(); });
}

void FadeParticles::Awake() {
    _particleSystem = RequireComponent<ParticleSystem>();
}

void FadeParticles::FadeOut() {
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    _particleSystem->Stop();
    const auto live = static_cast<size_t>(_particleSystem->particleCount());
    if (_particles.size() < live) {
        _particles.resize(live);
        _colors.resize(live);
    }
    StartCoroutine(Fade());
}

Task<> FadeParticles::Fade() {
    co_await Seconds(_startDelay);
    const float start = Time::time();
    const float end = start + _fadeTime;
    if (end <= Time::time()) {
        co_return;
    }
    for (int index = 0;; ++index) {
        // Fetched afresh each frame: a copy written back a frame later would undo the particles' own motion and
        // bring back those that have died since.
        const auto live = static_cast<size_t>(_particleSystem->particleCount());
        if (_particles.size() < live) {
            _particles.resize(live);
            _colors.resize(live);
        }
        const int count = _particleSystem->GetParticles(_particles);
        if (index >= count) {
            // Every particle has had its turn and the fade lasts: round again, while something is left to fade.
            if (count == 0) {
                co_return;
            }
            index = 0;
        }
        const float t = end == start ? 0 : Clamp01((Time::time() - start) / (end - start));
        const auto at = static_cast<size_t>(index);
        _colors[at] = _particleSystem->CurrentColor(_particles[at]);
        _particles[at].startColor = _colors[at].WithAlpha(_colors[at].a * (1 - t));
        _particleSystem->SetParticles(std::span<const Particle>(_particles.data(), static_cast<size_t>(count)));
        if (index + 1 >= count && end <= Time::time()) {
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace Kelmaro::Common
