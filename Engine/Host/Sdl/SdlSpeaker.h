#pragma once

#include "Engine/Host/Sdl/SdlSubsystem.h"

namespace Engine {

class AudioStream;

/// Plays a stream on the default audio device for as long as it exists. It tests false when there is no device.
class SdlSpeaker {
public:
    explicit SdlSpeaker(AudioStream& stream);
    ~SdlSpeaker();

    explicit operator bool() const { return _device != 0; }

private:
    SdlSubsystem _audio;
    uint32_t _device = 0;
};

} // namespace Engine
