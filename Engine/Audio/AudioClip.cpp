/*
 * Decodes the bytes of a WAV or Ogg Vorbis file into 16-bit mono samples at the file's own rate.
 * Both decoders end in MixDown, and throw a ContentError for input that does not decode or holds
 * no frames. The importers wrap the result in an AudioClip, which keeps it behind a shared
 * pointer, so a voice can go on reading the samples after the clip is gone.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Content/ContentNode.h"

#include <SDL.h>
#include <stb_vorbis.h>

#include <cstdlib>
#include <cstring>

namespace Engine {
namespace {

/// Averages interleaved channels into one.
std::vector<int16_t> MixDown(const int16_t* samples, size_t frames, int channels) {
    std::vector<int16_t> mono(frames);
    for (size_t frame = 0; frame < frames; ++frame) {
        // An int holds the sum, as two int16_t values can overflow 16 bits: 30000 and 20000 add up
        // to 50000 and average to 25000.
        int sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
            sum += samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)];
        }
        mono[frame] = static_cast<int16_t>(sum / channels);
    }
    return mono;
}

Waveform DecodeWav(const std::string& path, const std::string& bytes) {
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the file object, on failure too.
    if (!SDL_LoadWAV_RW(file, 1, &format, &buffer, &size)) {
        throw ContentError("{}: expected a WAV file ({})", path, SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> loaded(buffer, &SDL_FreeWAV);

    // Any sample format becomes 16 bits at the file's own rate; the channels are mixed down below.
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels,
                          format.freq) < 0) {
        throw ContentError("{}: cannot read its kind of samples ({})", path, SDL_GetError());
    }
    // SDL converts in place, so the buffer needs room for the grown data: 1000 bytes of 8-bit
    // samples become 2000.
    std::vector<Uint8> converted(static_cast<size_t>(size) * static_cast<size_t>(std::max(conversion.len_mult, 1)));
    std::memcpy(converted.data(), loaded.get(), size);
    conversion.buf = converted.data();
    conversion.len = static_cast<int>(size);
    if (conversion.needed && SDL_ConvertAudio(&conversion) != 0) {
        throw ContentError("{}: cannot read its kind of samples ({})", path, SDL_GetError());
    }
    // SDL sets len_cvt while converting; data that needed no conversion keeps its first length.
    const auto convertedSize = static_cast<size_t>(conversion.needed ? conversion.len_cvt : conversion.len);
    // Counts whole frames: 10 bytes of 16-bit stereo hold 2 frames of 4 bytes, and the rest is
    // dropped.
    const size_t frames = convertedSize / (sizeof(int16_t) * format.channels);
    // The mixer relies on at least one sample: a loop reads the first and wraps by the length, and
    // Seek subtracts 1 from the size.
    if (frames == 0) {
        throw ContentError("{}: expected at least one sample", path);
    }
    return {format.freq, MixDown(reinterpret_cast<const int16_t*>(converted.data()), frames, format.channels)};
}

Waveform DecodeOgg(const std::string& path, const std::string& bytes) {
    int channels = 0;
    int sampleRate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &sampleRate, &decoded);
    const std::unique_ptr<short, decltype(&std::free)> owned(decoded, &std::free);
    if (frames <= 0 || channels <= 0 || sampleRate <= 0) {
        throw ContentError("{}: expected an Ogg Vorbis file with at least one sample", path);
    }
    return {sampleRate, MixDown(owned.get(), static_cast<size_t>(frames), channels)};
}

} // namespace

AudioClip::AudioClip(Waveform waveform) : _waveform(std::make_shared<const Waveform>(std::move(waveform))) {}

// NOLINTNEXTLINE(performance-unnecessary-value-param): every importer is handed its bytes; a decoder only reads them.
std::unique_ptr<Object> AudioClip::Import(const std::string& path, std::string bytes) {
    return std::make_unique<AudioClip>(DecodeWav(path, bytes));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): as above.
std::unique_ptr<Object> AudioClip::ImportOgg(const std::string& path, std::string bytes) {
    return std::make_unique<AudioClip>(DecodeOgg(path, bytes));
}

float AudioClip::length() const {
    return static_cast<float>(_waveform->samples.size()) / static_cast<float>(_waveform->sampleRate);
}

} // namespace Engine
