/*
 * Plays clips along two routes: Play takes a sound object from the pool and hands it over for
 * further settings, while PlaySimple fires a one-shot on the pool's shared source. Overloads for
 * lists pick one entry, and those for asset references load the clip before joining the same
 * route.
 */
#include "_Game/Sources/Features/Audio/Services/AudioService.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Audio/Services/AudioPoolService.h"
#include "_Game/Sources/Features/Audio/Services/PoolableSound.h"

namespace Kelmaro {

namespace {

// The list must not be empty, since there would be no valid index; every caller checks this first.
template <class T>
T& ChooseFrom(std::span<T> list) {
    return list[static_cast<size_t>(Engine::Random::cosmetic().Range(0, static_cast<int>(list.size())))];
}

} // namespace

AudioPoolService& AudioService::poolService() {
    // The pool is a scene object that may wake after this service is made, so it is looked up when first needed.
    if (!_poolService) {
        // The reference is kept after the first lookup and resolved again only when it is found
        // empty.
        _poolService = _container->Resolve<AudioPoolService>();
    }
    return *_poolService;
}

PoolableSound& AudioService::Play(Engine::Ref<Engine::AudioClip> clip) {
    return poolService().Create().Play(clip);
}

PoolableSound& AudioService::Play(std::span<const Engine::Ref<Engine::AudioClip>> randomClip) {
    if (randomClip.empty()) {
        throw Engine::Error("AudioService::Play needs at least one clip to choose from.");
    }
    return Play(ChooseFrom(randomClip));
}

void AudioService::Play(AudioClipAssetReference& clipReference, OnPlay onPlay) {
    // The load may finish after this service is gone, so the callback holds a reference it can
    // test instead of a bare this.
    const Engine::Ref<AudioService> self(this);
    clipReference.GetAsset([self, onPlay = std::move(onPlay)](Engine::Ref<Engine::AudioClip> clip) {
        if (!self) {
            return;
        }
        PoolableSound& sound = self->Play(clip);
        // Called after Play, which resets the sound's settings, so what the callback sets stays in
        // force. An empty std::function would throw if called, hence the test.
        if (onPlay) {
            onPlay(sound);
        }
    });
}

void AudioService::Play(std::span<AudioClipAssetReference> randomClip, OnPlay onPlay) {
    if (randomClip.empty()) {
        throw Engine::Error("AudioService::Play needs at least one clip to choose from.");
    }
    // Only the chosen reference is loaded, not the whole list.
    Play(ChooseFrom(randomClip), std::move(onPlay));
}

void AudioService::PlaySimple(Engine::Ref<Engine::AudioClip> clip) {
    if (clip) {
        poolService().globalSource->PlayOneShot(clip);
    }
}

void AudioService::PlaySimple(std::span<const Engine::Ref<Engine::AudioClip>> randomClip) {
    if (!randomClip.empty()) {
        PlaySimple(ChooseFrom(randomClip));
    }
}

void AudioService::PlaySimple(AudioClipAssetReference& clip) {
    const Engine::Ref<AudioService> self(this);
    clip.GetAsset([self](Engine::Ref<Engine::AudioClip> loaded) {
        if (self) {
            self->PlaySimple(loaded);
        }
    });
}

void AudioService::PlaySimple(std::span<AudioClipAssetReference> randomClip) {
    if (!randomClip.empty()) {
        PlaySimple(ChooseFrom(randomClip));
    }
}

} // namespace Kelmaro
