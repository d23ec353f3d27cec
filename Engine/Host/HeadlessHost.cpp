/*
 * Serves events from a queue and time from a counter, so a frame never really waits. Dates and log
 * times follow `_now`, which only WaitForFrame moves.
 */
#include "Engine/Host/HeadlessHost.h"

#include <cstdio>

namespace Engine {

HeadlessHost::HeadlessHost(std::filesystem::path dataFolder, uint64_t seed)
    : _dataFolder(std::move(dataFolder)), _seed(seed) {}

void HeadlessHost::PressKey(Key key) {
    Send({.kind = HostEvent::Kind::KeyDown, .key = key});
    Send({.kind = HostEvent::Kind::KeyUp, .key = key});
}

// The wanted frame rate is ignored; `frameSeconds` alone sets the pace.
double HeadlessHost::WaitForFrame(int) {
    _now += frameSeconds;
    return frameSeconds;
}

std::optional<HostEvent> HeadlessHost::PollEvent() {
    if (_events.empty()) {
        return std::nullopt;
    }
    HostEvent event = std::move(_events.front());
    _events.pop_front();
    return event;
}

DateTime HeadlessHost::utcNow() const {
    constexpr double StartOf2025 = 1'735'689'600;
    // After 60 frames at the default 1/60, this reads one second into 2025.
    return DateTime{DateTime::UnixEpochTicks}.AddSeconds(StartOf2025).AddSeconds(_now);
}

void HeadlessHost::WriteLog(LogLevel level, std::string_view line) {
    if (printedLevel && level >= *printedLevel) {
        fmt::print(stderr, "[{:.2f}] {}\n", _now, line);
    }
}

void HeadlessHost::Rumble(float lowFrequency, float highFrequency, float seconds) {
    pulses.push_back({lowFrequency, highFrequency, seconds});
}

} // namespace Engine
