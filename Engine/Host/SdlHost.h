#pragma once

#include "Engine/Host/FramePacer.h"
#include "Engine/Host/Host.h"

#include <memory>

namespace Engine {

/// The real outside world: a window, its input devices, the loudspeaker and the system's clocks.
class SdlHost final : public Host {
public:
    struct Settings {
        std::string organisation;
        std::string title;
        /// Left out, it is the system's place for this organisation and title.
        std::optional<std::filesystem::path> dataFolder;
        /// Left out, every start differs.
        std::optional<uint64_t> seed;
    };

    /// Opens the window. Throws an Error saying what is missing when there is no display or no OpenGL ES 3.
    explicit SdlHost(const Settings& settings);
    ~SdlHost() override;

    double WaitForFrame(int targetFrameRate) override;
    std::optional<HostEvent> PollEvent() override;
    double realTime() const override;
    DateTime utcNow() const override;
    uint64_t randomSeed() const override { return _seed; }
    ScreenInfo screen() const override;
    GraphicsSurface* graphics() override;
    std::filesystem::path dataFolder() const override { return _dataFolder; }
    std::string systemLanguage() const override;
    void WriteLog(LogLevel level, std::string_view line) override;
    void OpenUrl(const std::string& address) override;
    void Rumble(float lowFrequency, float highFrequency, float seconds) override;
    bool StartAudio(AudioStream& stream) override;
    void StopAudio() override;

private:
    struct Devices;

    std::unique_ptr<Devices> _devices;
    std::filesystem::path _dataFolder;
    uint64_t _seed;
    uint64_t _startCount;
    FramePacer _pacer;
};

} // namespace Engine
