#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Tweens/Tween.h"

#include <functional>

namespace Kelmaro {

/// Moves a source's volume in a straight line to a level over seconds of game time, as a tween of the source.
class VolumeFade final {
public:
    /// Starts from the source's present volume, in place of any fade under way.
    void Start(Engine::Ref<Engine::AudioSource> source, float to, float duration, std::function<void()> onDone = {});
    /// Leaves the volume where it is; the end is never announced.
    void Kill();
    bool isRunning() const;

private:
    Engine::Tween _tween;
};

} // namespace Kelmaro
