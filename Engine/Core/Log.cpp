/*
 * Keeps one listener list and one error count per application, and passes each line to the
 * listeners.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Core/TypeName.h"

namespace Engine::Log {
namespace {

struct LogState {
    Event<LogLevel, std::string_view> written;
    int errorCount = 0;
};

} // namespace

void Write(LogLevel level, std::string_view message, const Object* about) {
    LogState& state = PerApplication<LogState>();
    if (level == LogLevel::Error) {
        // Counted before the listeners run, so they see a total that includes this line.
        ++state.errorCount;
    }
    if (about) {
        // The joined text is a temporary that dies after Invoke; a listener that keeps it must
        // copy it.
        state.written.Invoke(level, fmt::format("{} [{} \"{}\"]", message, TypeName(typeid(*about)), about->name()));
    } else {
        state.written.Invoke(level, message);
    }
}

Event<LogLevel, std::string_view>& written() {
    return PerApplication<LogState>().written;
}

int errorCount() {
    return PerApplication<LogState>().errorCount;
}

} // namespace Engine::Log
