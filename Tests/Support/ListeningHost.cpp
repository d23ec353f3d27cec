/*
 * Builds small WAV files in memory and plays the part of a sound device for tests. The host keeps
 * the stream it is given and, once listening, turns each frame's duration into a number of
 * samples, pulls them and appends them to `heard`.
 */
#include "Tests/Support/ListeningHost.h"

#include <cmath>
#include <numbers>

namespace {

// Lowest byte first, as WAV files need: 0x1234 in two bytes gives 0x34, 0x12.
void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

} // namespace

// Needs at least one frame, since the channel count is read from the first; the other frames
// should have as many values.
std::string Wav(const std::vector<std::vector<double>>& frames, int rate, int bits) {
    const auto channels = static_cast<uint32_t>(frames.front().size());
    const auto bytesPerSample = static_cast<uint32_t>(bits / 8);
    std::string data;
    for (const std::vector<double>& frame : frames) {
        for (const double value : frame) {
            if (bits == 8) {
                // 8-bit samples are unsigned around 128, so -1, 0 and 1 become 1, 128 and 255;
                // 16-bit ones are signed.
                AppendLittleEndian(data, static_cast<uint32_t>(std::lround(128 + value * 127)), 1);
            } else {
                const auto sample = static_cast<int16_t>(std::lround(value * 32767));
                AppendLittleEndian(data, static_cast<uint16_t>(sample), 2);
            }
        }
    }
    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    AppendLittleEndian(bytes, static_cast<uint32_t>(36 + data.size()), 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, static_cast<uint32_t>(rate), 4);
    AppendLittleEndian(bytes, static_cast<uint32_t>(rate) * channels * bytesPerSample, 4);
    AppendLittleEndian(bytes, channels * bytesPerSample, 2);
    AppendLittleEndian(bytes, static_cast<uint32_t>(bits), 2);
    bytes += "data";
    AppendLittleEndian(bytes, static_cast<uint32_t>(data.size()), 4);
    return bytes + data;
}

std::string ToneWav(double frequency, double seconds, int rate) {
    std::vector<std::vector<double>> frames(static_cast<size_t>(std::lround(seconds * rate)));
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i] = {0.5 * std::cos(2 * std::numbers::pi * frequency * static_cast<double>(i) / rate)};
    }
    return Wav(frames, rate);
}

std::string ConstantWav(double level, double seconds, int rate) {
    return Wav(std::vector<std::vector<double>>(static_cast<size_t>(std::lround(seconds * rate)), {level}), rate);
}

float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

bool ListeningHost::StartAudio(Engine::AudioStream& stream) {
    _stream = &stream;
    return true;
}

double ListeningHost::WaitForFrame(int targetFrameRate) {
    const double seconds = HeadlessHost::WaitForFrame(targetFrameRate);
    if (_isListening && _stream) {
        _owedSamples += seconds * Engine::AudioStream::SampleRate;
        // Only whole samples can be pulled, and the fraction is carried over: at 100.4 samples a
        // frame, three frames take 100, 100 and 101. The 1e-9 keeps a sum a hair below a whole
        // number from losing a sample.
        const double count = std::floor(_owedSamples + 1e-9);
        _owedSamples -= count;
        const std::vector<float> samples = Pull(static_cast<size_t>(count));
        heard.insert(heard.end(), samples.begin(), samples.end());
    }
    return seconds;
}

std::vector<float> ListeningHost::Pull(size_t count) {
    std::vector<float> output(count);
    // Filled in blocks of at most 512: 1200 samples are asked for as 512, 512 and 176. A stream
    // must have been started.
    for (size_t start = 0; start < count; start += 512) {
        _stream->Fill(std::span(output).subspan(start, std::min<size_t>(512, count - start)));
    }
    _pulled += static_cast<int64_t>(count);
    return output;
}

void ListeningHost::Listen() {
    _isListening = true;
    heard.clear();
    // Ties `heard[0]` to the next sample to be pulled, so SampleAt counts on from everything
    // pulled earlier.
    _heardFrom = _pulled;
}
