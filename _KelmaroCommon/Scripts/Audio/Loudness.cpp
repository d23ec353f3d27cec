/*
 * Converts between linear volume and perceived loudness with a power and its inverse, for one
 * source or for the listener. The setters clamp the loudness to 0 to 1 first.
 */
#include "_KelmaroCommon/Scripts/Audio/Loudness.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"

#include <cmath>

namespace Kelmaro::Common {

// Four times the volume sounds ten times as loud.
const float Loudness::set = static_cast<float>(std::log(10.0) / std::log(4.0));
// Must stay below `set`: statics in one file are initialised in order.
const float Loudness::get = 1 / Loudness::set;

float Loudness::GetLoudness(const Engine::AudioSource& source) {
    return std::pow(source.volume(), get);
}

float Loudness::SetLoudness(Engine::AudioSource& source, float value) {
    // A loudness of 0.5 gives a volume of about 0.32.
    const float volume = std::pow(Engine::Clamp01(value), set);
    source.volume(volume);
    return volume;
}

float Loudness::Listener() {
    return std::pow(Engine::Audio::listenerVolume(), get);
}

void Loudness::Listener(float value) {
    Engine::Audio::listenerVolume(std::pow(Engine::Clamp01(value), set));
}

} // namespace Kelmaro::Common
