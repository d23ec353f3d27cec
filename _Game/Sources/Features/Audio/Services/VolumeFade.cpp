/*
 * Runs one linear volume tween at a time on an audio source, so a new fade replaces the old one.
 */
#include "_Game/Sources/Features/Audio/Services/VolumeFade.h"

#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tweens.h"

namespace Kelmaro {

void VolumeFade::Start(Engine::Ref<Engine::AudioSource> source, float to, float duration,
                       std::function<void()> onDone) {
    Kill();
    // Owned by the source, so a fade whose source is gone ends quietly.
    _tween = Engine::Tweens::To(
                 source, [source] { return source->volume(); }, [source](float volume) { source->volume(volume); }, to,
                 duration)
                 .SetEase(Engine::Ease::Linear);
    // The handler is attached only when there is one, because calling an empty std::function
    // throws std::bad_function_call.
    if (onDone) {
        _tween.OnComplete(std::move(onDone));
    }
}

void VolumeFade::Kill() {
    if (_tween) {
        _tween.Kill();
    }
    _tween = {};
}

bool VolumeFade::isRunning() const {
    return _tween && _tween.IsPlaying();
}

} // namespace Kelmaro
