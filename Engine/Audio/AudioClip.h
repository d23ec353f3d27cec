#pragma once

#include "Engine/Content/Asset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// The samples of one mono sound. They never change, so the device's thread can share them.
struct Waveform {
    int sampleRate = 0;
    std::vector<int16_t> samples;
};

/// A sound, imported from a ".wav" or ".ogg" file; several channels are mixed down to one.
class AudioClip final : public Asset {
public:
    explicit AudioClip(Waveform waveform);
    static std::unique_ptr<Object> Import(const std::string& path, std::string bytes);
    static std::unique_ptr<Object> ImportOgg(const std::string& path, std::string bytes);

    /// Seconds, at pitch 1.
    float length() const;
    const std::shared_ptr<const Waveform>& waveform() const { return _waveform; }

private:
    std::shared_ptr<const Waveform> _waveform;
};

} // namespace Engine
