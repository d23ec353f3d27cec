/*
 * Holds the settings that KelLoggerCore reads for every line it writes, and the routine that
 * empties its buffer into the file. The static getters look up the one instance on each call and
 * fall back to defaults without it: the default format, no filtered tags and no file logging.
 */
#include "_KelmaroCommon/Scripts/Logging/LoggerParameters.h"

#include "Engine/Core/Format.h"
#include "_KelmaroCommon/Scripts/Logging/KelLogger.h"

namespace Kelmaro::Common {

void LoggerParameters::Describe(Fields& fields) {
    fields.Add("_tagFilter", _tagFilter).Tooltip("Tags whose messages are dropped.");
    fields.Add("_logToFile", _logToFile).Tooltip("Keep every line for the log file as well.");
    fields.Add("_logFormat", _logFormat)
        .Required()
        .Tooltip("{0} game time, {1} the tag in brackets, {2} the message, {3} the frame.");
    fields.Add("_flushInterval", _flushInterval).Above(0).Tooltip("Seconds of game time between writes to the file.");
    fields.Add("_logFileName", _logFileName).Tooltip("A file in the data folder.");
}

void LoggerParameters::Validate() {
    // A format that cannot be filled would otherwise only fail at the first logging call, far from its cause.
    try {
        // Sample values stand in the same order as in a real line, and the filled text is
        // discarded; only a throw matters.
        Format(_logFormat, 0.0f, "[Tag]", "message", 0);
    } catch (const Error& error) {
        throw Error("_logFormat \"{}\" cannot be filled: {}", _logFormat, error.what());
    }
}

std::string LoggerParameters::LogFormat() {
    const Ref<LoggerParameters> parameters = Instance();
    return parameters ? parameters->_logFormat : std::string(DEFAULT_LOG_FORMAT);
}

bool LoggerParameters::IsTagEnabled(std::string_view tag) {
    const Ref<LoggerParameters> parameters = Instance();
    // Tags must match a filter entry exactly, including case.
    return !parameters || std::ranges::find(parameters->_tagFilter, tag) == parameters->_tagFilter.end();
}

bool LoggerParameters::IsFileLoggingEnabled() {
    const Ref<LoggerParameters> parameters = Instance();
    return parameters && parameters->_logToFile;
}

Task<> LoggerParameters::FlushRoutine() {
    while (enabled()) {
        // The wait comes first, so nothing is written until one interval has passed. An empty
        // buffer makes the flush do nothing.
        co_await Seconds(_flushInterval);
        KelLoggerCore::FlushLogs(_logFileName);
    }
}

} // namespace Kelmaro::Common
