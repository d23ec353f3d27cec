/*
 * Assembles the audio feature: the constructor adds the systems for sound settings and the
 * level-end sound, and the installer binds the objects they can draw on.
 */
#include "_Game/Sources/Features/Audio/AudioSystem.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Reflection/Fields.h"
#include "_Game/Sources/Features/Audio/Services/AudioPoolService.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Features/Audio/Systems/AudioSystems.h"

namespace Kelmaro {

// Settings are initialised by the first system added, ahead of those that apply and save volumes.
AudioSystem::AudioSystem(Contexts& contexts) : InjectableFeature("AudioSystem") {
    Add<InitializeSoundSystem>(contexts);
    Add<UpdateMusicVolumeSystem>(contexts);
    Add<UpdateSfxVolumeSystem>(contexts);
    Add<SaveMusicVolumeSystem>(contexts);
    Add<SaveSfxVolumeSystem>(contexts);
    Add<PlayerGameResultSoundSystem>(contexts);
}

void AudioInstaller::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("mixer", mixer).Required().Tooltip("The mixer whose levels the sound settings drive.");
    fields.Add("audioPool", audioPool).Required();
}

void AudioInstaller::InstallBindings(Engine::Container& container) {
    // Both references are dereferenced here, so they must be assigned before installation;
    // Describe marks them required for that reason.
    container.BindInstance(*mixer).AtOnce();
    container.BindInstance(*audioPool).AtOnce();
    container.Bind<AudioService>().AtOnce();
}

} // namespace Kelmaro
