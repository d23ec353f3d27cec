#pragma once

#include "Engine/Injection/SceneContainer.h"
#include "_Game/Sources/Core/InjectableFeature.h"

class Contexts;

namespace Engine {
class AudioMixer;
}

namespace Kelmaro {

class AudioPoolService;

/// The player's sound settings, loaded at start, applied to the mixer and stored on each change, and the level-end
/// sound; run in the fixed step.
class AudioSystem final : public InjectableFeature {
public:
    explicit AudioSystem(Contexts& contexts);
};

/// Binds the scene's mixer and sound pool as they are, and the audio service, all made when the container starts.
class AudioInstaller final : public Engine::Behaviour, public Engine::IInstaller {
public:
    Engine::Ref<Engine::AudioMixer> mixer;
    Engine::Ref<AudioPoolService> audioPool;

    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& container) override;
};

} // namespace Kelmaro
