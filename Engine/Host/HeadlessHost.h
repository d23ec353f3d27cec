#pragma once

#include "Engine/Host/Host.h"

#include <deque>
#include <vector>

namespace Engine {

/// A host without devices, on a virtual clock. Whoever drives it plays the part of the outside world.
class HeadlessHost : public Host {
public:
    struct Pulse {
        float lowFrequency;
        float highFrequency;
        float seconds;
    };

    explicit HeadlessHost(std::filesystem::path dataFolder, uint64_t seed = 1);

    /// Events are delivered at the start of the next frame.
    void Send(HostEvent event) { _events.push_back(std::move(event)); }
    void PointerDown(Vector2 position) { Send({HostEvent::Kind::PointerDown, position}); }
    void PointerMove(Vector2 position) { Send({HostEvent::Kind::PointerMove, position}); }
    void PointerUp(Vector2 position) { Send({HostEvent::Kind::PointerUp, position}); }
    void PressKey(Key key);

    /// How far the clock moves each frame.
    double frameSeconds = 1.0 / 60;
    ScreenInfo screenInfo;
    std::string language = "en";
    /// Lines below this level are not printed; empty prints none.
    std::optional<LogLevel> printedLevel = LogLevel::Warning;
    std::vector<std::string> openedUrls;
    std::vector<Pulse> pulses;

    double WaitForFrame(int targetFrameRate) override;
    std::optional<HostEvent> PollEvent() override;
    double realTime() const override { return _now; }
    DateTime utcNow() const override;
    uint64_t randomSeed() const override { return _seed; }
    ScreenInfo screen() const override { return screenInfo; }
    std::filesystem::path dataFolder() const override { return _dataFolder; }
    std::string systemLanguage() const override { return language; }
    void WriteLog(LogLevel level, std::string_view line) override;
    void OpenUrl(const std::string& address) override { openedUrls.push_back(address); }
    void Rumble(float lowFrequency, float highFrequency, float seconds) override;

private:
    std::filesystem::path _dataFolder;
    uint64_t _seed;
    double _now = 0;
    std::deque<HostEvent> _events;
};

} // namespace Engine
