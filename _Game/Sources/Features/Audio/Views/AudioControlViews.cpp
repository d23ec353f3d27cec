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
    if (_button) {
        return;
    }
    _button = RequireComponent<Engine::Button>();
    _button->onClick.Add(this, &ButtonSoundBehaviour::OnButtonClick);
}

void ButtonSoundBehaviour::OnDestroy() {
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

void SFXOptionsToggle::Init() {
    if (!_button) {
        _button = GetComponentInChildren<Engine::Button>(Engine::Search::IncludeInactive);
        if (!_button) {
            throw Engine::Error("The sound toggle \"{}\" needs a Button on its object or below it.", name());
        }
    }
    Paint(_storageService->GetBool(musicPersistentName, true));
}

// Subscribed while enabled rather than once: a panel that is hidden and shown again keeps a working toggle.
void SFXOptionsToggle::OnEnable() {
    _button->onClick.Add(this, &SFXOptionsToggle::OnButtonClicked);
}

void SFXOptionsToggle::OnDisable() {
    if (_button) {
        _button->onClick.Remove(this, &SFXOptionsToggle::OnButtonClicked);
    }
}

void SFXOptionsToggle::OnButtonClicked() {
    const bool isOn = !_storageService->GetBool(musicPersistentName, true);
    _storageService->SetBool(musicPersistentName, isOn);
    _storageService->SetBool(sfxPersistentName, isOn);
    _storageService->SaveImmiediate();
    Paint(isOn);
    _contexts->meta().isMusicEnabled(isOn);
    _contexts->meta().isSoundEffectsEnabled(isOn);
}

void SFXOptionsToggle::Paint(bool isOn) {
    if (const Engine::Ref<Engine::Image> image = _button->GetComponent<Engine::Image>()) {
        image->color = isOn ? onColor : offColor;
    }
}

void VolumeSlider::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("mixerType", mixerType).Tooltip("The group whose level the slider sets.");
}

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
    if (!_contexts) {
        return;
    }
    MetaContext& meta = _contexts->meta();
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
