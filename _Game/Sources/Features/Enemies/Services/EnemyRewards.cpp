/*
 * Works out enemy rewards and the spawn order from the arguments alone, keeping no state between
 * calls.
 */
#include "_Game/Sources/Features/Enemies/Services/EnemyRewards.h"

#include "_Game/Sources/Features/Enemies/Config/EnemyConfig.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Kelmaro {

int BoostedCoinReward(float goldBoost, int coinReward) {
    // Single precision on purpose: widened to double, a boost of 1.1 on 10 would round up to 12.
    const float boosted = goldBoost * static_cast<float>(coinReward);
    // A boost of 1.25 on 10 gives 12.5 and pays 13.
    return static_cast<int>(std::ceil(boosted));
}

CoinDrop SplitCoinReward(int reward, int moneyPerCoin) {
    const float quotient = static_cast<float>(reward) / static_cast<float>(moneyPerCoin);
    // A reward of 23 at 5 per coin gives 4.6, so 4 coins and a rest of 3.
    const int coins = std::max(0, static_cast<int>(std::floor(quotient)));
    return {coins, reward - coins * moneyPerCoin};
}

bool DropsSlingShot(const EnemyConfig& config, float roll, int heldShots) {
    return heldShots < config.MaxAmmoCount && roll <= config.ammoDropProbability;
}

std::vector<size_t> EnemySpawnOrder(std::span<const float> spawnPointX) {
    std::vector<size_t> order(spawnPointX.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Positions 1, 3, 3, 2 give the order 1, 2, 3, 0; an unstable sort could swap the equal pair.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return spawnPointX[a] > spawnPointX[b]; });
    return order;
}

} // namespace Kelmaro
