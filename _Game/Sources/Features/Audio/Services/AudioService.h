#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Utils/NimbrelAssetReference.h"

#include <functional>
#include <span>

namespace Kelmaro {

class AudioConfig;
class AudioPoolService;
class PoolableSound;

/// Plays sounds: on a pooled sound object when the caller wants to shape it, or as a one-shot on the shared source.
class AudioService final : public Engine::Injectable {
public:
    using OnPlay = std::function<void(PoolableSound&)>;

    /// The sound is returned so that settings can follow: `Play(clip).SetType(SoundType::Music).SetLooping(true)`.
    PoolableSound& Play(Engine::Ref<Engine::AudioClip> clip);
    /// One clip of the list, chosen uniformly; the list must not be empty.
    PoolableSound& Play(std::span<const Engine::Ref<Engine::AudioClip>> randomClip);
    /// Loads the clip first; `onPlay`, if given, receives the sound once it plays.
    void Play(AudioClipAssetReference& clipReference, OnPlay onPlay = {});
    void Play(std::span<AudioClipAssetReference> randomClip, OnPlay onPlay = {});

    /// Without a clip it plays nothing.
    void PlaySimple(Engine::Ref<Engine::AudioClip> clip);
    /// An empty list plays nothing.
    void PlaySimple(std::span<const Engine::Ref<Engine::AudioClip>> randomClip);
    void PlaySimple(AudioClipAssetReference& clip);
    void PlaySimple(std::span<AudioClipAssetReference> randomClip);

    AudioConfig& GetAudioConfig() const { return *_audioConfig; }

private:
    AudioPoolService& poolService();

    Engine::Ref<AudioPoolService> _poolService;
    Engine::Injected<AudioConfig> _audioConfig{this};
    Engine::Injected<Engine::Container> _container{this};
};

} // namespace Kelmaro
