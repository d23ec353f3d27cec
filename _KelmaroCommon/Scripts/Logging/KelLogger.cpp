#include "_KelmaroCommon/Scripts/Logging/KelLogger.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/DataFiles.h"
#include "_KelmaroCommon/Scripts/Logging/LoggerParameters.h"

namespace Kelmaro::Common {
namespace {

/// Per application, so that a second boot in one process starts with nothing buffered.
struct LogBuffer {
    std::vector<std::string> lines;
};

std::string_view PrefixOf(Engine::LogLevel level) {
    switch (level) {
    case Engine::LogLevel::Info:
        return "Log  :";
    case Engine::LogLevel::Warning:
        return "Warn :";
    case Engine::LogLevel::Error:
        return "Error:";
    }
    return {};
}

} // namespace

void KelLoggerCore::Write(Engine::LogLevel level, std::string_view tag, std::string_view message,
                          const Engine::Object* context) {
    if (!LoggerParameters::IsTagEnabled(tag)) {
        return;
    }
    const std::string bracketedTag = tag.empty() ? std::string() : fmt::format("[{}]", tag);
    const std::string line = Engine::Format(LoggerParameters::LogFormat(), Engine::Time::time(), bracketedTag, message,
                                            Engine::Time::frameCount());
    Engine::Log::Write(level, line, context);
    if (LoggerParameters::IsFileLoggingEnabled()) {
        Engine::PerApplication<LogBuffer>().lines.push_back(std::string(PrefixOf(level)) + line);
    }
}

void KelLoggerCore::FlushLogs(std::string_view fileName) {
    std::vector<std::string>& lines = Engine::PerApplication<LogBuffer>().lines;
    if (lines.empty()) {
        return;
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    // Emptied only once written, so that a failed write loses nothing and the next flush tries again.
    Engine::DataFiles::AppendText(fileName, text);
    lines.clear();
}

std::string KelLoggerCore::FormatException(const std::exception& exception) {
    // A C++ exception carries no stack trace, so that part is empty.
    return fmt::format("Exception caught:{}\n", exception.what());
}

const std::vector<std::string>& KelLoggerCore::bufferedLines() {
    return Engine::PerApplication<LogBuffer>().lines;
}

} // namespace Kelmaro::Common
