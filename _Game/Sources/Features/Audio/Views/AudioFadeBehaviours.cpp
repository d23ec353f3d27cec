/*
 * Two behaviours that run a VolumeFade on the audio source of their own object, one at start and
 * one when the game reaches a chosen state. The second hears of state changes through a Meta
 * entity, which it creates in Init and destroys with itself.
 */
#include "_Game/Sources/Features/Audio/Views/AudioFadeBehaviours.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/Fields.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

namespace {

constexpr float FadeSeconds = 1;

} // namespace

void AudioFadeInBehaviour::Start() {
    if (const Engine::Ref<Engine::AudioSource> source = GetComponent<Engine::AudioSource>()) {
        // Silence has to come first, because the fade begins at the volume the source has when it
        // starts.
        source->volume(0);
        _fade.Start(source, 1, FadeSeconds);
    }
}

void AudioFadeOutOnGameStateBehaviour::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("state", state).Tooltip("The state in which the sound fades out.");
}

void AudioFadeOutOnGameStateBehaviour::Init() {
    // A repeated Init must not replace a live listener, or OnDestroy could no longer reach the
    // first one.
    if (!_listener.isEnabled()) {
        _listener = _contexts->meta().CreateEntity();
        _listener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
    }
}

void AudioFadeOutOnGameStateBehaviour::OnDestroy() {
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

void AudioFadeOutOnGameStateBehaviour::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                                      const GameState& /*previous*/) {
    if (current != state) {
        return;
    }
    if (const Engine::Ref<Engine::AudioSource> source = GetComponent<Engine::AudioSource>()) {
        _fade.Start(source, 0, FadeSeconds);
    }
}

} // namespace Kelmaro
