#pragma once

namespace Kelmaro {

/// A kind of currency; the member names form the settings keys.
enum class ResourceType {
    SoftCurrency = 0,
    Key = 1,
    HardCurrency = 2,
    GameCurrency = 3,
};

} // namespace Kelmaro
