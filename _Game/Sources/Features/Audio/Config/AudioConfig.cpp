/*
 * Registers the audio asset's fields by name with their limits and tooltips, the nested Clip and
 * Clips structures describing their own members.
 */
#include "_Game/Sources/Features/Audio/Config/AudioConfig.h"

#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void AudioConfig::Clip::Describe(Engine::Fields& fields) {
    fields.Add("audioClip", audioClip);
    fields.Add("volume", volume).Range(0, 1);
}

// None of these is marked required; AudioService::PlaySimple plays nothing for an unset clip.
void AudioConfig::Clips::Describe(Engine::Fields& fields) {
    fields.Add("buttonClick", buttonClick).Tooltip("Played by a button that has no sound of its own.");
    fields.Add("buttonClickError", buttonClickError);
    fields.Add("windowOpened", windowOpened);
    fields.Add("windowClosed", windowClosed);
    fields.Add("playerWin", playerWin).Tooltip("Played when a level is won.");
    fields.Add("playerLose", playerLose).Tooltip("Played when a level is lost.");
}

void AudioConfig::Describe(Engine::Fields& fields) {
    fields.Add("clips", clips);
    fields.Add("masterOutput", masterOutput);
    // PoolableSound assigns one of these two groups to its source whenever it resets or changes
    // type, hence both are required, unlike masterOutput.
    fields.Add("musicOutput", musicOutput).Required().Tooltip("The group that music plays through.");
    fields.Add("sfxOutput", sfxOutput).Required().Tooltip("The group that every other pooled sound plays through.");
    fields.Add("localPlayerVolume", localPlayerVolume).Range(0, 1);
    fields.Add("remotePlayerVolume", remotePlayerVolume).Range(0, 1);
}

} // namespace Kelmaro
