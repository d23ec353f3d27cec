#pragma once

namespace Kelmaro::Common {

/// Something that lets go of what it holds when the game starts over.
class IGameRestartListener {
public:
    virtual ~IGameRestartListener() = default;
    virtual void OnGameRestart() = 0;
};

} // namespace Kelmaro::Common
