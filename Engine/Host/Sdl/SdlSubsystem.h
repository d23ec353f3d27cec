#pragma once

#include <cstdint>

namespace Engine {

/// Keeps one of SDL's subsystems running. It tests false when that could not start.
class SdlSubsystem {
public:
    explicit SdlSubsystem(uint32_t flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    explicit operator bool() const { return _isRunning; }

private:
    uint32_t _flag;
    bool _isRunning;
};

} // namespace Engine
