#include "_KelmaroCommon/Scripts/Audio/Sound.h"

#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tweens.h"
#include "_KelmaroCommon/Scripts/Audio/Loudness.h"

namespace Kelmaro::Common {

void Sound::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("soundType", soundType);
}

void Sound::Awake() {
    Initialize();
}

void Sound::Initialize() {
    if (_initialized) {
        return;
    }
    _audioList = {gameObject()->RequireComponent<AudioSource>()};
    _currentAudioIdx = 0;
    _initialVolume = Loudness::GetLoudness(*_audioList.front());
    _currentVolume = _initialVolume;
    _initialized = true;
    ApplyVolume();
}

Ref<AudioSource> Sound::Audio() {
    Initialize();
    return _audioList[static_cast<size_t>(_currentAudioIdx)];
}

const std::vector<Ref<AudioSource>>& Sound::AudioList() {
    Initialize();
    return _audioList;
}

int Sound::NextAudioIndex() {
    Initialize();
    return (_currentAudioIdx + 1) % static_cast<int>(_audioList.size());
}

Ref<AudioSource> Sound::NextAudio() {
    return _audioList[static_cast<size_t>(NextAudioIndex())];
}

void Sound::MoveToNextAudio() {
    _currentAudioIdx = NextAudioIndex();
}

void Sound::ApplyVolume() {
    for (const Ref<AudioSource>& source : _audioList) {
        Loudness::SetLoudness(*source, _currentVolume);
    }
}

void Sound::AddAudioSource() {
    const Ref<AudioSource> current = Audio();
    const float loudness = Loudness::GetLoudness(*current);
    _audioList.push_back(gameObject()->AddComponent<AudioSource>([&](AudioSource& added) {
        Loudness::SetLoudness(added, loudness);
        added.spatial = current->spatial;
        added.pitch(current->pitch());
        // Without the group, a sound moved to the new source would no longer follow its volume setting.
        added.outputAudioMixerGroup = current->outputAudioMixerGroup;
    }));
}

void Sound::CrossFade(Ref<AudioClip> clip, float time) {
    Initialize();
    if (_audioList.size() == 1) {
        AddAudioSource();
    }
    // A cross-fade still under way would go on moving the same two sources, and end by fading the new clip out.
    // The new one takes over its target, so that the sound does not end at the level the old one had reached.
    const bool takesOver = static_cast<bool>(_crossFade);
    _crossFade.Stop();
    if (!takesOver) {
        _crossFadeTarget = Audio()->volume();
    }
    const Ref<AudioSource> next = NextAudio();
    next->clip = clip;
    next->loop = true;
    next->volume(0);
    next->mute = false;
    next->Play();
    _crossFade = StartCoroutine(CrossFadeRoutine(time));
}

Task<> Sound::CrossFadeRoutine(float time) {
    _timeElapsed = 0;
    const float target = _crossFadeTarget;
    const float from = Audio()->volume();
    while (true) {
        _timeElapsed += Time::deltaTime();
        const Ref<AudioSource> current = Audio();
        const Ref<AudioSource> next = NextAudio();
        if (_timeElapsed >= time) {
            current->mute = true;
            current->Stop();
            // The last frame's step falls short of the end, and a fade over no time has taken none.
            next->volume(target);
            MoveToNextAudio();
            co_return;
        }
        const float t = Clamp01(_timeElapsed / time);
        next->volume(target * t);
        current->volume(from * (1 - t));
        co_await NextFrame();
    }
}

void Sound::FadeOut(float time) {
    const Ref<AudioSource> source = Audio();
    Tweens::To(
        source, [source] { return source->volume(); }, [source](float volume) { source->volume(volume); }, 0, time)
        .SetEase(Ease::InOutCubic);
}

void Sound::PlayLoop(Ref<AudioClip> clip) {
    PlayLoop(clip, _currentVolume);
}

void Sound::PlayLoop(Ref<AudioClip> clip, float volume) {
    const Ref<AudioSource> current = Audio();
    current->clip = clip;
    current->loop = true;
    current->mute = false;
    Loudness::SetLoudness(*current, volume);
    if (_audioList.size() >= 2) {
        NextAudio()->mute = true;
    }
    current->Play();
}

} // namespace Kelmaro::Common
