#pragma once

#include "Engine/Content/Asset.h"

namespace Kelmaro {

/// The balance of pick-ups on the boards: on which stages keys show.
class CollectibleConfig final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    bool pickupsEnabled = true;
    /// Collected pick-ups are remembered per board position; not a designer's choice.
    bool persistentCollectibles = true;
    /// Keys show on stages whose number is a multiple of it; 0 shows none.
    int numLevelsForKeys = 0;
    int presentValue = 0;
};

} // namespace Kelmaro
