#pragma once

namespace Engine {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IOS };

/// The platform that this build runs on.
RuntimePlatform RunningPlatform();

} // namespace Engine
