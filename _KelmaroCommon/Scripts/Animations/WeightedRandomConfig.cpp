/*
 * Draws an index by laying the weights end to end and finding the stretch that a random number
 * falls in. Validate has to run after the weights change, since the draw relies on its sum.
 */
#include "_KelmaroCommon/Scripts/Animations/WeightedRandomConfig.h"

namespace Kelmaro::Common {

void WeightedRandomConfig::Weight::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("weight", weight);
}

void WeightedRandomConfig::Describe(Fields& fields) {
    fields.Add("weights", weights);
}

void WeightedRandomConfig::Validate() {
    _sum = 0;
    for (const Weight& entry : weights) {
        _sum += entry.weight;
    }
}

int WeightedRandomConfig::GetRandomIndex(RandomGenerator& generator) const {
    const int drawn = _sum > 0 ? generator.Range(0, _sum) : 0;
    int runningSum = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        runningSum += weights[index].weight;
        // With weights 2, 0 and 3, a draw of 2 is not below the sums 2 and 2 but is below 5,
        // giving index 2.
        if (runningSum > drawn) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

} // namespace Kelmaro::Common
