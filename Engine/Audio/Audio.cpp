/*
 * Registers the audio types and the importers of two sound formats, and forwards the global audio
 * calls to the current application's AudioModule. That module holds the clock and the listener, so
 * no state lives here.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/AudioModule.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioMixer, AudioSource>();
    types.AddImporter(".wav", &AudioClip::Import);
    types.AddImporter(".ogg", &AudioClip::ImportOgg);
}

namespace Audio {

double dspTime() {
    return PerApplication<AudioModule>().time();
}

float listenerVolume() {
    return PerApplication<AudioModule>().listener.volume;
}

// A volume of 1.5 becomes 1. Voices get the new level in the module's next Layout phase.
void listenerVolume(float volume) {
    PerApplication<AudioModule>().listener.volume = Clamp01(volume);
}

bool isListenerPaused() {
    return PerApplication<AudioModule>().listener.isPaused;
}

void isListenerPaused(bool isPaused) {
    PerApplication<AudioModule>().listener.isPaused = isPaused;
}

Vector3 listenerPosition() {
    return PerApplication<AudioModule>().listener.position;
}

void listenerPosition(Vector3 position) {
    PerApplication<AudioModule>().listener.position = position;
}

} // namespace Audio
} // namespace Engine
