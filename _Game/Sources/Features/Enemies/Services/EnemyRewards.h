#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Kelmaro {

class EnemyConfig;

/// How an enemy's soft currency leaves its corpse: whole coins that fly, and what is left over.
struct CoinDrop {
    int coins = 0;
    /// Soft currency added once the last coin has landed.
    int rest = 0;
};

/// The soft currency an enemy yields: the encounter's reward scaled by the gold boost, rounded up.
int BoostedCoinReward(float goldBoost, int coinReward);

/// Splits a reward into coins of `moneyPerCoin` each and the remainder.
CoinDrop SplitCoinReward(int reward, int moneyPerCoin);

/// Whether a death drops a sling shot, given a roll in [0, 100] and the shots the sling holds.
bool DropsSlingShot(const EnemyConfig& config, float roll, int heldShots);

/// Indices of spawn points in the order encounters take them: largest x first, ties in their given order.
std::vector<size_t> EnemySpawnOrder(std::span<const float> spawnPointX);

} // namespace Kelmaro
