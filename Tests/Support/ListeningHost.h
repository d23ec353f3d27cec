#pragma once

#include "Engine/Host/AudioStream.h"
#include "Engine/Host/HeadlessHost.h"

#include <span>
#include <string>
#include <vector>

/// A WAV file of interleaved frames, each value from -1 to 1, in 8 or 16 bits.
std::string Wav(const std::vector<std::vector<double>>& frames, int rate, int bits = 16);
/// One channel of a cosine at half of full scale.
std::string ToneWav(double frequency, double seconds, int rate = Engine::AudioStream::SampleRate);
/// One channel that holds `level` throughout, so that what is heard shows the gain and the length at a glance.
std::string ConstantWav(double level, double seconds, int rate = Engine::AudioStream::SampleRate);
float PeakOf(std::span<const float> samples);

/// A headless host with a sound device whose samples the test takes: on demand with Pull, or, once Listen is called,
/// as each frame moves the clock on, so that the device's clock keeps pace with the frames.
class ListeningHost final : public Engine::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;

    bool StartAudio(Engine::AudioStream& stream) override;
    void StopAudio() override { _stream = nullptr; }
    double WaitForFrame(int targetFrameRate) override;

    std::vector<float> Pull(size_t count);
    /// Empties `heard`; from now on every frame adds to it.
    void Listen();
    /// The device's clock, in samples, at `heard[index]`.
    int64_t SampleAt(size_t index) const { return _heardFrom + static_cast<int64_t>(index); }

    std::vector<float> heard;

private:
    Engine::AudioStream* _stream = nullptr;
    bool _isListening = false;
    int64_t _pulled = 0;
    int64_t _heardFrom = 0;
    double _owedSamples = 0;
};
