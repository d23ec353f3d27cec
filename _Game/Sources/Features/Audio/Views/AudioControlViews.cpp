/*
 * Links the sound controls on screen to the audio service and the Meta context. Buttons play a
 * clip through the service, while the toggle and the sliders change the group switches in the
 * context. The toggle also writes the switches to the store itself; a slider sets only the
 * context, switch and level together. A slider picks up its level in Init, shows it in Start and
 * listens to its widget only while enabled.
 */
#include "_Game/Sources/Features/Audio/Views/AudioControlViews.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "_Game/Sources/Features/Audio/Components/AudioComponents.h"
#include "_Game/Sources/Features/Audio/Config/AudioConfig.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

namespace Kelmaro {

void ButtonSoundBehaviour::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("audioToPlay", audioToPlay).Tooltip("Left out, the configured click plays.");
    fields.Add("playAudio", playAudio);
}

void ButtonSoundBehaviour::Init() {
    // The button is looked up and subscribed to once; a second subscription from a repeated Init
    // would play the sound twice per click.
    if (_button) {
        return;
    }
    _button = RequireComponent<Engine::Button>();
    _button->onClick.Add(this, &ButtonSoundBehaviour::OnButtonClick);
}

void ButtonSoundBehaviour::OnDestroy() {
    // The button is null if Init never ran, and then there is no subscription to take back.
    if (_button) {
        _button->onClick.Remove(this, &ButtonSoundBehaviour::OnButtonClick);
    }
}

void ButtonSoundBehaviour::OnButtonClick() {
    if (!playAudio) {
        return;
    }
    _audioService->Play(audioToPlay ? audioToPlay : _audioService->GetAudioConfig().clips.buttonClick);
}

void SFXOptionsToggle::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("musicPersistentName", musicPersistentName).Tooltip("The setting that keeps music on or off.");
    fields.Add("sfxPersistentName", sfxPersistentName).Tooltip("The setting that keeps effects on or off.");
    fields.Add("onColor", onColor);
    fields.Add("offColor", offColor);
}

bool SFXOptionsToggle::ShowsOn() {
    return _storageService->GetBool(musicPersistentName, true);
}

bool SFXOptionsToggle::Flip() {
    // The music setting alone decides for both groups. With music on and effects off, a flip turns
    // both off, and the next one turns both on. A setting that was never stored counts as on, so
    // the first flip turns the sound off.
    const bool isOn = !_storageService->GetBool(musicPersistentName, true);
    _storageService->SetBool(musicPersistentName, isOn);
    _storageService->SetBool(sfxPersistentName, isOn);
    _storageService->SaveImmiediate();
    _contexts->meta().isMusicEnabled(isOn);
    _contexts->meta().isSoundEffectsEnabled(isOn);
    return isOn;
}

void VolumeSlider::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("mixerType", mixerType).Tooltip("The group whose level the slider sets.");
}

// The level waits in _value until Start hands it to the widget. If the context has no level for
// the group, _value stays 0.
void VolumeSlider::Init() {
    MetaContext& meta = _contexts->meta();
    if (mixerType == MixerType::Sound && meta.hasSoundEffectsVolume()) {
        _value = meta.soundEffectsVolume().value;
    } else if (mixerType == MixerType::Music && meta.hasMusicVolume()) {
        _value = meta.musicVolume().value;
    }
}

void VolumeSlider::Awake() {
    _slider = RequireComponent<Engine::Slider>();
}

void VolumeSlider::Start() {
    // Quietly: the stored level needs no applying, and applying it would switch back on a group the toggle switched
    // off.
    _slider->SetValueWithoutNotify(_value);
}

void VolumeSlider::OnEnable() {
    _slider->onValueChanged.Add(this, &VolumeSlider::ValueChanged);
}

void VolumeSlider::OnDisable() {
    _slider->onValueChanged.Remove(this, &VolumeSlider::ValueChanged);
}

void VolumeSlider::ValueChanged(float newValue) {
    // A change that arrives before the contexts are injected is dropped, since there is nowhere to
    // put it.
    if (!_contexts) {
        return;
    }
    MetaContext& meta = _contexts->meta();
    // The lowest position means off. On a slider from -40 to 0, a move to -40 switches the group
    // off and a move to -39 switches it on again, even if the toggle had switched it off.
    const bool isOn = newValue != _slider->minValue();
    if (mixerType == MixerType::Sound) {
        meta.isSoundEffectsEnabled(isOn);
        meta.ReplaceSoundEffectsVolume(newValue);
    } else {
        meta.isMusicEnabled(isOn);
        meta.ReplaceMusicVolume(newValue);
    }
}

} // namespace Kelmaro
