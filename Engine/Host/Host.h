#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class AudioStream;
class GraphicsSurface;

/// The keys that the game, the console and the configuration editor tell apart.
enum class Key { Back, Console, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End };

/// Something that happened outside. Positions are pixels from the screen's lower left corner.
struct HostEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Scroll, ///< `position` holds the wheel's movement.
        KeyDown,
        KeyUp,
        Text,
        FocusGained,
        FocusLost,
        Paused,
        Resumed,
        Quit,
    };

    Kind kind = Kind::Quit;
    Vector2 position;
    Key key = Key::Back;
    std::string text;
};

struct ScreenInfo {
    int width = 1080;
    int height = 1920;
    float dpi = 400;

    Vector2 size() const { return {width, height}; }
};

/// The outside world. Nothing else reads a clock, seeds a generator or touches a device.
class Host {
public:
    virtual ~Host() = default;

    /// Returns when the next frame is due, with the seconds since the last one began.
    virtual double WaitForFrame(int targetFrameRate) = 0;
    virtual std::optional<HostEvent> PollEvent() = 0;

    /// Seconds since the host was made.
    virtual double realTime() const = 0;
    virtual DateTime utcNow() const = 0;
    virtual uint64_t randomSeed() const = 0;
    virtual ScreenInfo screen() const = 0;
    /// Null when nothing can be drawn. It must outlive the application.
    virtual GraphicsSurface* graphics() { return nullptr; }
    /// Where the player's files go. It may not exist yet.
    virtual std::filesystem::path dataFolder() const = 0;
    /// A language tag such as "en", "pt-BR" or "zh-TW".
    virtual std::string systemLanguage() const = 0;

    virtual void WriteLog(LogLevel level, std::string_view line) = 0;
    virtual void OpenUrl(const std::string& address) = 0;
    /// Strengths from 0 to 1.
    virtual void Rumble(float lowFrequency, float highFrequency, float seconds) = 0;

    /// Plays the stream until StopAudio. False when there is no audio device.
    virtual bool StartAudio(AudioStream&) { return false; }
    virtual void StopAudio() {}
};

} // namespace Engine
