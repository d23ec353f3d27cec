#pragma once

namespace Kelmaro {

/// Which moment of a contact a contact entity reports.
enum class CollisionEventType {
    Enter = 0,
    Stay = 1,
    Exit = 2,
};

} // namespace Kelmaro
