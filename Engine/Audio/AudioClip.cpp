#include "Engine/Audio/AudioClip.h"

#include "Engine/Content/ContentNode.h"

#include <SDL.h>

#include <cstring>

namespace Engine {

AudioClip::AudioClip(Waveform waveform) : _waveform(std::make_shared<const Waveform>(std::move(waveform))) {}

std::unique_ptr<Object> AudioClip::Import(const std::string& path, std::string bytes) {
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!SDL_LoadWAV_RW(file, 1, &format, &buffer, &size)) {
        throw ContentError("{}: expected a WAV file ({})", path, SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> loaded(buffer, &SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1 || size < sizeof(int16_t)) {
        throw ContentError("{}: expected one channel of 16-bit samples", path);
    }

    Waveform waveform{format.freq, std::vector<int16_t>(size / sizeof(int16_t))};
    std::memcpy(waveform.samples.data(), loaded.get(), waveform.samples.size() * sizeof(int16_t));
    return std::make_unique<AudioClip>(std::move(waveform));
}

float AudioClip::length() const {
    return static_cast<float>(_waveform->samples.size()) / static_cast<float>(_waveform->sampleRate);
}

} // namespace Engine
