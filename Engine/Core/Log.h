#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace Engine {

class Object;

enum class LogLevel { Info, Warning, Error };

template <class... Args>
class Event;

/// The engine's log. Lines go to the host and to whoever listens; errors are counted.
namespace Log {

/// `about` links the line to a scene object or an asset.
void Write(LogLevel level, std::string_view message, const Object* about = nullptr);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// The same, linked to a scene object or an asset: `Log::Warning(this, "No target for {}", name())`.
template <class... Args>
void Info(const Object* about, fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...), about);
}
template <class... Args>
void Warning(const Object* about, fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...), about);
}
template <class... Args>
void Error(const Object* about, fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...), about);
}

/// Raised for every line of the running application.
Event<LogLevel, std::string_view>& written();
int errorCount();

} // namespace Log

/// Runs a callback the way the engine does: an error that leaves it is logged and counted. False when it failed.
template <class F>
bool Guarded(F&& callback, const Object* about = nullptr) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what(), about);
        return false;
    }
}

} // namespace Engine
