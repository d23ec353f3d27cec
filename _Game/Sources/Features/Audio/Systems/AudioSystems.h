#pragma once

#include "Engine/Entities/Systems.h"
#include "Engine/Injection/Injected.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <string_view>

class Contexts;

namespace Engine {
class AudioMixer;
}

namespace Kelmaro::Common {
class IStorageService;
}

namespace Kelmaro {

class AudioConfig;
class AudioService;
class GameStateService;

/// Where the player's sound settings are stored, and the mixer parameters that they drive.
namespace SoundSettings {
inline constexpr std::string_view MusicVolumeKey = "kel.Volume";
inline constexpr std::string_view SfxVolumeKey = "kel.sfxVolume";
inline constexpr std::string_view MusicEnabledKey = "kel.music";
inline constexpr std::string_view SfxEnabledKey = "kel.sfx";
inline constexpr std::string_view MusicParameter = "MusicVolume";
inline constexpr std::string_view SfxParameter = "SfxVolume";
/// The mixer level of a group that is switched off.
inline constexpr float SilentLevel = -80;
} // namespace SoundSettings

/// Reads the stored sound settings into the Meta context at start; what was never stored is on, at level 1.
class InitializeSoundSystem final : public Engine::Entities::IInitializeSystem, public Engine::Injectable {
public:
    explicit InitializeSoundSystem(Contexts& contexts);
    void Initialize() override;

    void InitMusicVolume(float defaultVolume);
    void InitSfxVolume(float defaultVolume);
    void InitMusicState(bool defaultState);
    void InitSfxState(bool defaultState);

private:
    float StoredLevel(std::string_view key, float defaultVolume) const;

    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storageService{this};
};

/// Sets one mixer parameter from a group's switch and level whenever either changes.
class UpdateVolumeSystem : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
protected:
    UpdateVolumeSystem(Engine::Entities::Collector<MetaEntity> collector, Contexts& contexts);

    /// The parameter and the level it should have now.
    virtual std::pair<std::string_view, float> Level() const = 0;

    Contexts& _contexts;

private:
    bool Filter(MetaEntity /*entity*/) const final { return true; }
    void Execute(std::span<const MetaEntity> entities) final;

    Engine::Injected<Engine::AudioMixer> _audioMixer{this};
};

/// Drives the music group of the mixer.
class UpdateMusicVolumeSystem final : public UpdateVolumeSystem {
public:
    explicit UpdateMusicVolumeSystem(Contexts& contexts);

private:
    std::pair<std::string_view, float> Level() const override;
};

/// Drives the effects group of the mixer.
class UpdateSfxVolumeSystem final : public UpdateVolumeSystem {
public:
    explicit UpdateSfxVolumeSystem(Contexts& contexts);

private:
    std::pair<std::string_view, float> Level() const override;
};

/// Writes the music switch and level to the store whenever either changes.
class SaveMusicVolumeSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    explicit SaveMusicVolumeSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity /*entity*/) const override { return true; }
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storageService{this};
};

/// Writes the effects switch and level to the store whenever either changes.
class SaveSfxVolumeSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>, public Engine::Injectable {
public:
    explicit SaveSfxVolumeSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity /*entity*/) const override { return true; }
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<Common::IStorageService> _storageService{this};
};

/// Plays the win or the lose sound when the game enters game over.
class PlayerGameResultSoundSystem final : public Engine::Entities::ReactiveSystem<MetaEntity>,
                                          public Engine::Injectable {
public:
    explicit PlayerGameResultSoundSystem(Contexts& contexts);

private:
    bool Filter(MetaEntity entity) const override;
    void Execute(std::span<const MetaEntity> entities) override;

    Contexts& _contexts;
    Engine::Injected<AudioConfig> _audioConfig{this};
    Engine::Injected<AudioService> _audioService{this};
    Engine::Injected<GameStateService> _gameStateService{this};
};

} // namespace Kelmaro
