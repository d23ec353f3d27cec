/*
 * Connects the engine to the desktop through SDL and the standard library. Construction opens the
 * window, settles the data folder and the seed, and starts the clock that realTime and the frame
 * pacing share. The window and its events exist throughout, while the speaker and the motors are
 * made on demand.
 */
#include "Engine/Host/SdlHost.h"

#include "Engine/Core/Error.h"
#include "Engine/Host/Sdl/SdlEvents.h"
#include "Engine/Host/Sdl/SdlMotors.h"
#include "Engine/Host/Sdl/SdlSpeaker.h"
#include "Engine/Host/Sdl/SdlWindow.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

namespace Engine {
namespace {

constexpr int DefaultFrameRate = 60;

template <class T>
using SdlAllocation = std::unique_ptr<T, decltype(&SDL_free)>;

std::filesystem::path SystemDataFolder(const SdlHost::Settings& settings) {
    const SdlAllocation<char> path(SDL_GetPrefPath(settings.organisation.c_str(), settings.title.c_str()), &SDL_free);
    if (!path) {
        throw Error("There is no folder for saved games ({}). Name one with --data-dir.", SDL_GetError());
    }
    return path.get();
}

uint64_t FreshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<uint64_t>()(entropy);
}

} // namespace

// Members are destroyed in reverse order, so events goes before the window it refers to.
struct SdlHost::Devices {
    explicit Devices(const std::string& title) : window(title), events(window) {}

    SdlWindow window;
    SdlEvents events;
    std::optional<SdlSpeaker> speaker;
    std::optional<SdlMotors> motors;
};

// Members are initialised in the order of their declaration, so realTime counts from after the
// window has opened.
SdlHost::SdlHost(const Settings& settings)
    : _devices(std::make_unique<Devices>(settings.title)),
      _dataFolder(settings.dataFolder ? *settings.dataFolder : SystemDataFolder(settings)),
      _seed(settings.seed ? *settings.seed : FreshSeed()),
      _startCount(SDL_GetPerformanceCounter()) {}

SdlHost::~SdlHost() = default;

// A target of 0 or less means 60 frames a second, a period of about 16.7 ms. If the due time has
// passed, the sleep is negative and returns at once. The clock is read again afterwards, because a
// sleep can overrun.
double SdlHost::WaitForFrame(int targetFrameRate) {
    const double period = 1.0 / (targetFrameRate > 0 ? targetFrameRate : DefaultFrameRate);
    std::this_thread::sleep_for(std::chrono::duration<double>(_pacer.DueTime(period) - realTime()));
    return _pacer.BeginFrame(realTime(), period);
}

std::optional<HostEvent> SdlHost::PollEvent() {
    return _devices->events.Poll();
}

double SdlHost::realTime() const {
    // Subtracting as integers first keeps digits that a large counter would lose as a double.
    return static_cast<double>(SDL_GetPerformanceCounter() - _startCount) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

DateTime SdlHost::utcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {DateTime::UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

ScreenInfo SdlHost::screen() const {
    return _devices->window.screen();
}

GraphicsSurface* SdlHost::graphics() {
    return &_devices->window;
}

std::string SdlHost::systemLanguage() const {
    const SdlAllocation<SDL_Locale> locales(SDL_GetPreferredLocales(), &SDL_free);
    if (!locales || !locales->language) {
        return "en";
    }
    // Language "en" with country "GB" gives "en-GB"; without a country it is just "en".
    return locales->country ? fmt::format("{}-{}", locales->language, locales->country) : locales->language;
}

void SdlHost::WriteLog(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // Not fmt::print, which throws when the terminal has gone.
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), level == LogLevel::Info ? stdout : stderr);
}

void SdlHost::OpenUrl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", address, SDL_GetError());
    }
}

void SdlHost::Rumble(float lowFrequency, float highFrequency, float seconds) {
    // Looking for controllers is slow, so it waits until one is wanted.
    if (!_devices->motors) {
        _devices->motors.emplace();
    }
    _devices->motors->Rumble(lowFrequency, highFrequency, seconds);
}

bool SdlHost::StartAudio(AudioStream& stream) {
    // A second call closes the old speaker before opening the new one. The condition tests the
    // SdlSpeaker itself, not the optional, so a speaker without a device is removed again.
    if (!_devices->speaker.emplace(stream)) {
        StopAudio();
        WriteLog(LogLevel::Info, "There is no audio device; the game stays silent.");
    }
    return _devices->speaker.has_value();
}

// Call this before the stream is destroyed, since the speaker's callback holds a plain pointer to
// it.
void SdlHost::StopAudio() {
    _devices->speaker.reset();
}

} // namespace Engine
