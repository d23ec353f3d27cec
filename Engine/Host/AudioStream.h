#pragma once

#include <span>

namespace Engine {

/// What an audio device plays: one channel of samples between -1 and 1.
class AudioStream {
public:
    static constexpr int SampleRate = 44100;

    virtual ~AudioStream() = default;
    /// Overwrites `output` with the next samples. A real device calls it on a thread of its own.
    virtual void Fill(std::span<float> output) = 0;
};

} // namespace Engine
