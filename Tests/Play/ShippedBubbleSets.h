#pragma once

#include "_Game/Launch/LaunchOptions.h"

#include <filesystem>
#include <fmt/format.h>
#include <vector>

/// The numbers of the shipped bubble sets, "Set1.json" on, as many as there are in a row.
inline std::vector<int> ShippedSetNumbers() {
    const std::filesystem::path folder = Kelmaro::LaunchOptions().contentFolder / "Templates/BubbleSets";
    std::vector<int> sets;
    while (std::filesystem::exists(folder / fmt::format("Set{}.json", sets.size() + 1))) {
        sets.push_back(int(sets.size()) + 1);
    }
    return sets;
}
