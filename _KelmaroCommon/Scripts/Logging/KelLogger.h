#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Kelmaro::Common {

// The build switch is read once, here, into a constant with internal linkage, so that files built with and without
// it use different logger classes instead of two versions of one.
#ifdef DEBUG_LOG
constexpr bool DebugLogBuild = true;
#else
constexpr bool DebugLogBuild = false;
#endif

/// The part of the tagged logger that every build holds: filtering, formatting, the engine log and the file buffer.
class KelLoggerCore {
public:
    /// Drops the line when the tag is filtered; else sends it to the engine log and buffers it for the file.
    static void Write(Engine::LogLevel level, std::string_view tag, std::string_view message,
                      const Engine::Object* context);
    /// Appends the buffered lines to a file in the data folder and empties the buffer; nothing when it is empty.
    static void FlushLogs(std::string_view fileName);
    static std::string FormatException(const std::exception& exception);
    /// The lines waiting for the file, each behind its level's prefix.
    static const std::vector<std::string>& bufferedLines();
};

/// A value that is logged by its text form rather than as a message or a context.
template <class T>
concept LoggedObject = !std::convertible_to<const T&, std::string_view> &&
                       !std::convertible_to<const T&, const Engine::Object*> && !std::derived_from<T, std::exception>;

/// The framework's tagged logger. Its calls only exist in a build with DEBUG_LOG; elsewhere they compile to nothing.
template <bool Enabled>
class BasicKelLogger {
public:
    using Object = Engine::Object;
    using LogLevel = Engine::LogLevel;

    // Untagged messages without a context are dropped.
    template <class T>
    [[gnu::always_inline]] static void Log(const T& /*messageOrObject*/) {}
    [[gnu::always_inline]] static void Log(std::string_view tag, std::string_view message) {
        Send(LogLevel::Info, tag, message);
    }
    template <LoggedObject T>
    [[gnu::always_inline]] static void Log(std::string_view tag, const T& obj) {
        if constexpr (Enabled) {
            Send(LogLevel::Info, tag, TextOf(obj));
        }
    }
    [[gnu::always_inline]] static void Log(std::string_view message, const Object* context) {
        Send(LogLevel::Info, {}, message, context);
    }
    [[gnu::always_inline]] static void Log(std::string_view tag, std::string_view message, const Object* context) {
        Send(LogLevel::Info, tag, message, context);
    }
    template <LoggedObject T>
    [[gnu::always_inline]] static void Log(const T& obj, const Object* context) {
        if constexpr (Enabled) {
            Send(LogLevel::Info, {}, TextOf(obj), context);
        }
    }
    template <LoggedObject T>
    [[gnu::always_inline]] static void Log(std::string_view tag, const T& obj, const Object* context) {
        if constexpr (Enabled) {
            Send(LogLevel::Info, tag, TextOf(obj), context);
        }
    }

    [[gnu::always_inline]] static void LogWarning(std::string_view message) { Send(LogLevel::Warning, {}, message); }
    [[gnu::always_inline]] static void LogWarning(std::string_view tag, std::string_view message) {
        Send(LogLevel::Warning, tag, message);
    }
    [[gnu::always_inline]] static void LogWarning(std::string_view message, const Object* context) {
        Send(LogLevel::Warning, {}, message, context);
    }
    [[gnu::always_inline]] static void LogWarning(std::string_view tag, std::string_view message,
                                                  const Object* context) {
        Send(LogLevel::Warning, tag, message, context);
    }

    [[gnu::always_inline]] static void LogError(std::string_view message) { Send(LogLevel::Error, {}, message); }
    [[gnu::always_inline]] static void LogError(std::string_view tag, std::string_view message) {
        Send(LogLevel::Error, tag, message);
    }
    [[gnu::always_inline]] static void LogError(std::string_view message, const Object* context) {
        Send(LogLevel::Error, {}, message, context);
    }

    // An exception without a tag or a context is dropped, like an untagged message.
    [[gnu::always_inline]] static void LogException(const std::exception& /*exception*/) {}
    [[gnu::always_inline]] static void LogException(std::string_view tag, const std::exception& exception) {
        if constexpr (Enabled) {
            Send(LogLevel::Error, tag, KelLoggerCore::FormatException(exception));
        }
    }
    [[gnu::always_inline]] static void LogException(const std::exception& exception, const Object* context) {
        if constexpr (Enabled) {
            Send(LogLevel::Error, {}, KelLoggerCore::FormatException(exception), context);
        }
    }

    [[gnu::always_inline]] static void FlushLogs(std::string_view fileName) {
        if constexpr (Enabled) {
            KelLoggerCore::FlushLogs(fileName);
        }
    }

private:
    [[gnu::always_inline]] static void Send(LogLevel level, std::string_view tag, std::string_view message,
                                            const Object* context = nullptr) {
        if constexpr (Enabled) {
            KelLoggerCore::Write(level, tag, message, context);
        }
    }

    template <class T>
    static std::string TextOf(const T& obj) {
        if constexpr (std::derived_from<T, Object>) {
            return obj.name() + " (" + Engine::TypeName(typeid(obj)) + ")";
        } else {
            return fmt::format("{}", obj);
        }
    }
};

/// The logger as this file's build sees it.
using KelLogger = BasicKelLogger<DebugLogBuild>;

} // namespace Kelmaro::Common
