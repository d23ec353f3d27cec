/*
 * Starts and fades out one looping music sound as the game state changes. A Meta entity made in
 * Init brings each change to OnAnyGameState, which calls Play or Stop. Both work on
 * _poolableSound, which is null until Play sets it and is cleared again by the sound's own stop
 * callback.
 */
#include "_Game/Sources/Features/Audio/Views/MusicController.h"

#include "Engine/Reflection/Fields.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Features/Audio/Services/PoolableSound.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <algorithm>

namespace Kelmaro {

void MusicController::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("playStates", playStates).Tooltip("States in which the music fades in.");
    fields.Add("stopStates", stopStates).Tooltip("States in which the music fades out.");
    fields.Add("fadeDuration", fadeDuration).AtLeast(0).Tooltip("Seconds of game time.");
    fields.Add("volume", volume).Range(0, 1);
    fields.Add("musicClip", musicClip).Required();
}

void MusicController::Init() {
    // Injection may come more than once; one listener is enough.
    if (!_listener.isEnabled()) {
        _listener = _contexts->meta().CreateEntity();
        _listener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
    }
}

void MusicController::OnDestroy() {
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

void MusicController::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    // A state in both lists counts as a play state, and one in neither leaves the music as it is.
    if (std::ranges::find(playStates, current) != playStates.end()) {
        Play();
    } else if (std::ranges::find(stopStates, current) != stopStates.end()) {
        Stop();
    }
}

void MusicController::Play() {
    // Going from one play state to another keeps the track running instead of starting a second
    // copy over it.
    if (_poolableSound && _poolableSound->IsPlaying()) {
        return;
    }
    PoolableSound& sound = _audioService->Play(musicClip);
    // Settings come after Play, which resets them to the defaults, and the volume drops to 0
    // before Fade so that the music rises from silence.
    sound.SetType(SoundType::Music).SetVolume(0).Fade(volume, fadeDuration).SetLooping(true);
    // Once stopped, the sound goes back to the pool and may play someone else's clip, so it is let go of then.
    sound.OnStop(Engine::Callback<>(this, [this] { _poolableSound = nullptr; }));
    _poolableSound = sound;
}

void MusicController::Stop() {
    // The reference is kept here, because the sound goes on playing during the fade; the stop
    // callback clears it.
    if (_poolableSound) {
        _poolableSound->StopWithFadeOut(fadeDuration);
    }
}

} // namespace Kelmaro
