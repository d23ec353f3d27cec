// Every logging form once, compiled both with and without DEBUG_LOG; the symbols of the two objects show whether a
// build keeps any call.

#include "_KelmaroCommon/Scripts/Logging/KelLogger.h"

#include <stdexcept>

using Kelmaro::Common::KelLogger;

void CallEveryLoggingForm(const Engine::Object* context, const Engine::Object& object) {
    const std::runtime_error failure("failure");
    KelLogger::Log("message");
    KelLogger::Log(1);
    KelLogger::Log("Tag", "message");
    KelLogger::Log("Tag", 2);
    KelLogger::Log("Tag", object);
    KelLogger::Log("message", context);
    KelLogger::Log("Tag", "message", context);
    KelLogger::Log(3, context);
    KelLogger::Log("Tag", 4, context);
    KelLogger::LogWarning("message");
    KelLogger::LogWarning("Tag", "message");
    KelLogger::LogWarning("message", context);
    KelLogger::LogWarning("Tag", "message", context);
    KelLogger::LogError("message");
    KelLogger::LogError("Tag", "message");
    KelLogger::LogError("message", context);
    KelLogger::LogException(failure);
    KelLogger::LogException("Tag", failure);
    KelLogger::LogException(failure, context);
    KelLogger::FlushLogs("game.log");
}
