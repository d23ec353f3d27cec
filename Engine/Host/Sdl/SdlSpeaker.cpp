#include "Engine/Host/Sdl/SdlSpeaker.h"

#include "Engine/Host/AudioStream.h"

#include <SDL.h>

namespace Engine {

SdlSpeaker::SdlSpeaker(AudioStream& stream) : _audio(SDL_INIT_AUDIO) {
    // Trying to open a device that is not there makes some drivers print a page of complaints.
    if (!_audio || SDL_GetNumAudioDevices(0) == 0) {
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioStream::SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.userdata = &stream;
    wanted.callback = [](void* source, Uint8* bytes, int size) {
        const std::span output(reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float));
        static_cast<AudioStream*>(source)->Fill(output);
    };
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_device != 0) {
        SDL_PauseAudioDevice(_device, 0);
    }
}

SdlSpeaker::~SdlSpeaker() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
    }
}

} // namespace Engine
