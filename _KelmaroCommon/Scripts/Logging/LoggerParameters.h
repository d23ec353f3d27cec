#pragma once

#include "_KelmaroCommon/Scripts/Managers/Manager.h"

namespace Kelmaro::Common {

/// The tagged logger's settings, read from the one such object in the loaded scenes.
class LoggerParameters final : public Manager<LoggerParameters> {
public:
    static constexpr std::string_view DEFAULT_LOG_FORMAT = "[{3}]{0:000.00}: {1}{2}";

    /// The format of every line: {0} game time, {1} the bracketed tag or nothing, {2} the message, {3} the frame.
    static std::string LogFormat();
    /// False only for a tag on the filter list.
    static bool IsTagEnabled(std::string_view tag);
    static bool IsFileLoggingEnabled();

    /// Appends the buffered lines to the log file every `_flushInterval` seconds of game time while enabled.
    Task<> FlushRoutine();

    void Describe(Fields& fields) override;
    void Validate() override;

    std::vector<std::string> _tagFilter;
    bool _logToFile = false;
    std::string _logFormat{DEFAULT_LOG_FORMAT};
    float _flushInterval = 1;
    std::string _logFileName;
};

} // namespace Kelmaro::Common
