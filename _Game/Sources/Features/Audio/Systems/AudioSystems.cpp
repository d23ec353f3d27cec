/*
 * Carries the sound settings between the store, the Meta context and the mixer.
 * InitializeSoundSystem copies the stored values into the context. From then on a change to a
 * group's switch or level there wakes two reactive systems for that group: one works out the mixer
 * level, the other writes the settings back to the store. The systems share nothing but the
 * context and the keys in SoundSettings. Apart from these, a last system answers game over with a
 * win or lose clip.
 */
#include "_Game/Sources/Features/Audio/Systems/AudioSystems.h"

#include "Engine/Audio/AudioMixer.h"
#include "_Game/Sources/Features/Audio/Components/AudioComponents.h"
#include "_Game/Sources/Features/Audio/Config/AudioConfig.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/GameState/Services/GameStateService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_Game/Sources/Generated/Meta/MetaMatcher.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"
#include "_KelmaroCommon/Scripts/Storage/StoredRange.h"

namespace Kelmaro {

namespace {

// Listens for removal as well as addition, so that switching music off wakes the systems built on
// it just as switching it on does.
Engine::Entities::Collector<MetaEntity> MusicCollector(Contexts& contexts) {
    return contexts.meta().CreateCollector(MetaMatcher::MusicEnabled().AddedOrRemoved(),
                                           MetaMatcher::MusicVolume().AddedOrRemoved());
}

Engine::Entities::Collector<MetaEntity> SfxCollector(Contexts& contexts) {
    return contexts.meta().CreateCollector(MetaMatcher::SoundEffectsEnabled().AddedOrRemoved(),
                                           MetaMatcher::SoundEffectsVolume().AddedOrRemoved());
}

} // namespace

InitializeSoundSystem::InitializeSoundSystem(Contexts& contexts) : _contexts(contexts) {}

void InitializeSoundSystem::Initialize() {
    InitMusicVolume(1);
    InitSfxVolume(1);
    InitMusicState(true);
    InitSfxState(true);
}

// Both groups read their level through here, so the same bounds hold for music and effects.
float InitializeSoundSystem::StoredLevel(std::string_view key, float defaultVolume) const {
    // In decibels, as far as the mixer goes.
    return Common::GetFloatWithin(*_storageService, key, defaultVolume, Engine::AudioMixer::Silence,
                                  Engine::AudioMixer::Loudest);
}

void InitializeSoundSystem::InitMusicVolume(float defaultVolume) {
    _contexts.meta().ReplaceMusicVolume(StoredLevel(SoundSettings::MusicVolumeKey, defaultVolume));
}

void InitializeSoundSystem::InitSfxVolume(float defaultVolume) {
    _contexts.meta().ReplaceSoundEffectsVolume(StoredLevel(SoundSettings::SfxVolumeKey, defaultVolume));
}

void InitializeSoundSystem::InitMusicState(bool defaultState) {
    _contexts.meta().isMusicEnabled(_storageService->GetBool(SoundSettings::MusicEnabledKey, defaultState));
}

void InitializeSoundSystem::InitSfxState(bool defaultState) {
    _contexts.meta().isSoundEffectsEnabled(_storageService->GetBool(SoundSettings::SfxEnabledKey, defaultState));
}

UpdateVolumeSystem::UpdateVolumeSystem(Engine::Entities::Collector<MetaEntity> collector, Contexts& contexts)
    : ReactiveSystem(std::move(collector)), _contexts(contexts) {}

// The changed entities go unused, because Level reads the switch and the level from the context
// itself. One run therefore covers a change to either or to both, as when a slider sets the two
// together.
void UpdateVolumeSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    const auto [parameter, level] = Level();
    _audioMixer->SetFloat(parameter, level);
}

UpdateMusicVolumeSystem::UpdateMusicVolumeSystem(Contexts& contexts)
    : UpdateVolumeSystem(MusicCollector(contexts), contexts) {}

std::pair<std::string_view, float> UpdateMusicVolumeSystem::Level() const {
    MetaContext& meta = _contexts.meta();
    // The group is heard only when it is switched on and has a level. With a level of -12 the
    // mixer gets -12 while music is on and -80 while it is off. The level in the context is left
    // alone, so switching music on again brings back -12.
    const bool isAudible = meta.isMusicEnabled() && meta.hasMusicVolume();
    return {SoundSettings::MusicParameter, isAudible ? meta.musicVolume().value : SoundSettings::SilentLevel};
}

UpdateSfxVolumeSystem::UpdateSfxVolumeSystem(Contexts& contexts)
    : UpdateVolumeSystem(SfxCollector(contexts), contexts) {}

// Applies the music rule to the effects' own switch and level, so either group can be silenced
// without the other.
std::pair<std::string_view, float> UpdateSfxVolumeSystem::Level() const {
    MetaContext& meta = _contexts.meta();
    const bool isAudible = meta.isSoundEffectsEnabled() && meta.hasSoundEffectsVolume();
    return {SoundSettings::SfxParameter, isAudible ? meta.soundEffectsVolume().value : SoundSettings::SilentLevel};
}

SaveMusicVolumeSystem::SaveMusicVolumeSystem(Contexts& contexts)
    : ReactiveSystem(MusicCollector(contexts)), _contexts(contexts) {}

// Saves the switch and the level apart, and takes the level from the context rather than the
// mixer. Music that is switched off thus keeps its real level in the store instead of the silent
// one.
void SaveMusicVolumeSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    MetaContext& meta = _contexts.meta();
    _storageService->SetBool(SoundSettings::MusicEnabledKey, meta.isMusicEnabled());
    // Without a level in the context there is nothing to read, and the store keeps the level it
    // had.
    if (meta.hasMusicVolume()) {
        _storageService->SetFloat(SoundSettings::MusicVolumeKey, meta.musicVolume().value);
    }
}

SaveSfxVolumeSystem::SaveSfxVolumeSystem(Contexts& contexts)
    : ReactiveSystem(SfxCollector(contexts)), _contexts(contexts) {}

// Works as the music save does, under the effects keys: the level is written even while the
// effects are off.
void SaveSfxVolumeSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    MetaContext& meta = _contexts.meta();
    _storageService->SetBool(SoundSettings::SfxEnabledKey, meta.isSoundEffectsEnabled());
    if (meta.hasSoundEffectsVolume()) {
        _storageService->SetFloat(SoundSettings::SfxVolumeKey, meta.soundEffectsVolume().value);
    }
}

PlayerGameResultSoundSystem::PlayerGameResultSoundSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta().CreateCollector(MetaMatcher::GameState())), _contexts(contexts) {}

// Checks that the entity has a state before reading it, then lets only game over through, so other
// state changes play nothing.
bool PlayerGameResultSoundSystem::Filter(MetaEntity entity) const {
    return entity.hasGameState() && entity.gameState().current == GameState::GameOver;
}

void PlayerGameResultSoundSystem::Execute(std::span<const MetaEntity> /*entities*/) {
    // The game state tells only that the game is over, so the outcome is asked of the service. A
    // result of None ends without a sound.
    switch (_gameStateService->CurrentGameResult()) {
    case GameResult::Success:
        _audioService->PlaySimple(_audioConfig->clips.playerWin);
        break;
    case GameResult::Failure:
        _audioService->PlaySimple(_audioConfig->clips.playerLose);
        break;
    case GameResult::None:
        break;
    }
}

} // namespace Kelmaro
