#pragma once

#include "Engine/Audio/AudioSource.h"

#include <functional>

namespace Kelmaro {

/// Moves a source's volume in a straight line to a level, driven by its owner's updates in seconds of game time.
class VolumeFade final {
public:
    /// Starts from the source's present volume, in place of any fade under way.
    void Start(Engine::Ref<Engine::AudioSource> source, float to, float duration, std::function<void()> onDone = {}) {
        _source = source;
        _from = source->volume();
        _to = to;
        _duration = duration;
        _elapsed = 0;
        _onDone = std::move(onDone);
        _isRunning = true;
    }

    /// Leaves the volume where it is; the end is never announced.
    void Kill() {
        _isRunning = false;
        _onDone = {};
    }

    bool isRunning() const { return _isRunning; }

    void Advance(float seconds) {
        if (!_isRunning) {
            return;
        }
        if (!_source) {
            Kill();
            return;
        }
        _elapsed += seconds;
        const float progress = _duration > 0 ? Engine::Clamp01(_elapsed / _duration) : 1.0f;
        _source->volume(Engine::Lerp(_from, _to, progress));
        if (progress >= 1) {
            // Taken first, since what it calls may start the next fade.
            const std::function<void()> onDone = std::exchange(_onDone, {});
            _isRunning = false;
            if (onDone) {
                onDone();
            }
        }
    }

private:
    Engine::Ref<Engine::AudioSource> _source;
    float _from = 0;
    float _to = 0;
    float _duration = 0;
    float _elapsed = 0;
    std::function<void()> _onDone;
    bool _isRunning = false;
};

} // namespace Kelmaro
