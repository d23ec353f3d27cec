#pragma once

namespace Engine {
class AudioSource;
}

namespace Kelmaro::Common {

/// Converts between a source's linear volume and the loudness that a listener perceives, from 0 to 1.
class Loudness final {
public:
    /// Volume = loudness ^ set.
    static const float set;
    /// Loudness = volume ^ get.
    static const float get;

    static float GetLoudness(const Engine::AudioSource& source);
    /// Loudness is kept within 0 and 1; returns the volume that it gives the source.
    static float SetLoudness(Engine::AudioSource& source, float value);

    /// The loudness of the listener, which every source that heeds it is heard through.
    static float Listener();
    static void Listener(float value);
};

} // namespace Kelmaro::Common
