#pragma once

#include "Engine/Core/Random.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// A table of named weights that draws the index of an entry with a chance in proportion to its weight.
class WeightedRandomConfig final : public Asset {
public:
    struct Weight {
        void Describe(Fields& fields);

        std::string name;
        int weight = 0;
    };

    void Describe(Fields& fields) override;
    /// Sums the weights.
    void Validate() override;

    /// 0 when no entry has any weight.
    int GetRandomIndex(RandomGenerator& generator = Random::generator()) const;

    std::vector<Weight> weights;

private:
    int _sum = 0;
};

} // namespace Kelmaro::Common
