/*
 * Turns the reports of automated play into a text table and judges them against balance goals.
 * Each seed and style has a .jsonl file with one play of a level per line, and a .json summary
 * beside it. Print first compares careful and careless play seed by seed, adding to running totals
 * as it writes the rows. A second pass over both styles gathers times, wins, content met and
 * errors. The goal rows at the end draw on both passes, and each one that fails clears `goalsMet`.
 */
#include "Tools/Playtest/BalanceTable.h"

#include "Engine/Core/Error.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

namespace Playtest {
namespace {

using Json = nlohmann::json;

/// The level that ends the three zones, and the first zone's boss.
constexpr int LastLevel = 15;
constexpr int FirstBossLevel = 5;
// From here on these are the limits of the goals in Print. Most target columns are formatted from
// them, but "80%" is written out there as text, so a new AffordablePicks needs that text changed
// too.
constexpr int RunsToFinish = 40;
constexpr double AimedThrowsEarn = 1.5;
constexpr double AffordablePicks = 0.8;
constexpr double FirstLevelSeconds = 90;
constexpr double LevelSeconds = 360;
constexpr double TurnSeconds = 4;

// What one seed did in one style. `levels` keeps the order of the file, which Print relies on to
// tell first plays from replays.
struct Run {
    uint64_t seed = 0;
    std::vector<Json> levels;
    std::optional<Json> summary;
};

// Blank lines are skipped, but a line that is not JSON throws and ends the whole table. A file
// that cannot be opened gives an empty list.
std::vector<Json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<Json> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) {
            lines.push_back(Json::parse(line));
        }
    }
    return lines;
}

// Takes the last non-blank line as the summary, so whatever was printed before it does not matter.
// A missing file, an empty one and a last line that is not JSON all give nullopt, which Print
// counts as a failed run instead of throwing.
std::optional<Json> ReadSummary(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::string last;
    while (std::getline(in, line)) {
        if (!line.empty()) {
            last = line;
        }
    }
    if (last.empty()) {
        return std::nullopt;
    }
    try {
        return Json::parse(last);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

/// The runs of one style by seed.
std::map<uint64_t, Run> ReadRuns(const std::filesystem::path& folder, std::string_view style) {
    std::map<uint64_t, Run> runs;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The dash belongs to the prefix, so the rest of the stem is the seed alone:
        // "careful-12.jsonl" gives 12. A stem that does not go on with a number makes stoull
        // throw.
        const std::string prefix = std::string(style) + "-";
        if (!name.starts_with(prefix) || entry.path().extension() != ".jsonl") {
            continue;
        }
        const uint64_t seed = std::stoull(entry.path().stem().string().substr(prefix.size()));
        Run& run = runs[seed];
        run.seed = seed;
        run.levels = ReadLines(entry.path());
        // replace_extension changes the path in place, so it works on a copy: "careful-12.jsonl"
        // leads to "careful-12.json".
        std::filesystem::path summary = entry.path();
        run.summary = ReadSummary(summary.replace_extension(".json"));
    }
    return runs;
}

// Takes its values by copy because it sorts them. {3, 1, 2} gives 2, and {1, 2, 4, 9} gives (2 +
// 4) / 2 = 3. An empty list gives 0, which would pass an upper limit, so goals built on it also
// test that there were values.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool Won(const Json& level) {
    return level.at("result") == "won";
}

/// The names of the shipped bubble sets, and of the enemies that the levels' waves name.
std::pair<std::set<std::string>, std::set<std::string>> ShippedContent(const std::filesystem::path& content) {
    // Resolves a reference relative to the content folder to the object's "name", or to the file's
    // stem when it has none. The reports must use the same names, since Print compares them as
    // plain strings.
    const auto nameOf = [&content](const std::string& reference) {
        std::ifstream in(content / reference);
        const Json object = Json::parse(in);
        return object.value("name", std::filesystem::path(reference).stem().string());
    };
    std::set<std::string> sets;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(content / "Templates/BubbleSets")) {
        if (entry.path().extension() == ".json") {
            // Made relative to the content folder so that sets found on disk and enemies
            // referenced by levels go through the same lookup.
            sets.insert(nameOf(std::filesystem::relative(entry.path(), content).string()));
        }
    }
    std::set<std::string> enemies;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(content / "Config/Dungeons")) {
        std::ifstream in(entry.path());
        const Json stage = Json::parse(in);
        // The folder may hold other kinds of configuration; only dungeon stages are searched for
        // waves.
        if (stage.value("type", "") != "DungeonStageConfig") {
            continue;
        }
        for (const Json& wave : stage.at("waves")) {
            for (const Json& encounter : wave.at("content")) {
                // An enemy that several waves share is entered once, and one that no wave names is
                // left out, so it cannot count as missed.
                enemies.insert(nameOf(encounter.at("enemy").get<std::string>()));
            }
        }
    }
    return {sets, enemies};
}

// Names come out in string order, so level numbers passed as text sort "10" before "2".
std::string Join(const std::set<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined.empty() ? "none" : joined;
}

} // namespace

BalanceTable::BalanceTable(std::filesystem::path folder, std::filesystem::path content)
    : _folder(std::move(folder)), _content(std::move(content)) {}

// `goalsMet` is complete only after this returns, and it is not reset here: a goal missed in one
// call stays missed in the next.
std::string BalanceTable::Print() {
    const std::map<uint64_t, Run> careful = ReadRuns(_folder, "careful");
    const std::map<uint64_t, Run> careless = ReadRuns(_folder, "careless");
    // One style alone is enough for a table; the columns of the other then show "-".
    if (careful.empty() && careless.empty()) {
        throw Engine::Error("no reports in {}", _folder.string());
    }
    std::string out;

    out +=
        fmt::format("{:>5} | {:>8} | {:>9} | {:>8} | {:>9} | {:>12} | {:>10} | {:>10} | {:>10}\n", "seed", "L1 first",
                    "runs L15", "lost <15", "careless", "first banked", "picks", "careful/th", "careless/th");
    std::vector<double> runsToFinish;
    std::vector<int> lostOnTheWay;
    int firstTryWins = 0;
    int carefulSeeds = 0;
    int carelessFurthest = 0;
    int firstBankPays = 0;
    int firstBankSeeds = 0;
    int affordable = 0;
    int picks = 0;
    // These totals run across all seeds that have both styles. Ratios are taken from them at the
    // end, so a seed with more throws weighs more than one with few.
    double careOn = 0, careThrows = 0, carelessOn = 0, carelessThrows = 0;
    // The first throw at each stage, on a board still whole in both styles.
    double careFirst = 0, carelessFirst = 0, firstThrows = 0;
    // The union of both styles, so a seed played in only one of them still gets its row.
    std::set<uint64_t> seeds;
    for (const auto& [seed, run] : careful) {
        seeds.insert(seed);
    }
    for (const auto& [seed, run] : careless) {
        seeds.insert(seed);
    }
    const auto paid = [](const Json& level) {
        return level.at("collectedPearls").get<double>() + level.at("collectedCoins").get<double>();
    };
    for (const uint64_t seed : seeds) {
        const Run* aimed = careful.contains(seed) ? &careful.at(seed) : nullptr;
        const Run* random = careless.contains(seed) ? &careless.at(seed) : nullptr;
        std::string firstTry = "-", finished = "-", lost = "-", banked = "-", pickShare = "-";
        if (aimed) {
            ++carefulSeeds;
            std::optional<int> runs;
            int losses = 0;
            // Counts plays of any level, replays included, up to the first win of the last level.
            // With that win at index 19 the result is 20, and losses are those among the 19 plays
            // before it.
            for (size_t i = 0; i < aimed->levels.size(); ++i) {
                const Json& level = aimed->levels[i];
                if (level.at("level") == LastLevel && Won(level)) {
                    runs = static_cast<int>(i + 1);
                    break;
                }
                losses += !Won(level);
            }
            // Finds the earliest play of level 1 in file order; a later replay that was won does
            // not make up for losing it.
            const auto first = std::ranges::find_if(aimed->levels, [](const Json& l) { return l.at("level") == 1; });
            if (first != aimed->levels.end()) {
                firstTry = Won(*first) ? "won" : "lost";
                firstTryWins += Won(*first);
                // A null here keeps the seed out of the bank goal altogether, both from the payers
                // and from the seeds they are measured against.
                if (!first->at("banked").is_null()) {
                    ++firstBankSeeds;
                    const int coins = first->at("banked");
                    const int price = first->at("cheapestUpgrade");
                    // Banking exactly the price is enough: 50 coins against a price of 50 counts.
                    firstBankPays += coins >= price;
                    banked = fmt::format("{}/{}", coins, price);
                }
            }
            // A run that did not finish counts as one past the last it played, so the median stays honest.
            runsToFinish.push_back(runs ? *runs : static_cast<double>(aimed->levels.size() + 1));
            // 30 plays without the win enter the median as 31 and are shown as ">30".
            finished = runs ? fmt::format("{}", *runs) : fmt::format(">{}", aimed->levels.size());
            lostOnTheWay.push_back(losses);
            lost = fmt::format("{}", losses);
            int seedAffordable = 0, seedPicks = 0;
            for (const Json& level : aimed->levels) {
                for (const Json& pick : level.at("picks")) {
                    // The tutorial's picks are the tutorial's, not the player's.
                    if (pick.at("taken") == "tutorial") {
                        continue;
                    }
                    ++seedPicks;
                    seedAffordable += pick.at("affordablePriced").get<bool>();
                }
            }
            affordable += seedAffordable;
            picks += seedPicks;
            pickShare = fmt::format("{}/{}", seedAffordable, seedPicks);
        }
        std::string furthest = "-", aimedRate = "-", randomRate = "-";
        if (random) {
            // Stays 0 when no level was won, and is the highest level number won, not the last one
            // played.
            int best = 0;
            for (const Json& level : random->levels) {
                if (Won(level)) {
                    best = std::max(best, level.at("level").get<int>());
                }
            }
            carelessFurthest = std::max(carelessFurthest, best);
            furthest = fmt::format("{}", best);
        }
        if (aimed && random) {
            // The same levels of the same seed, each at its first play, past the first level, whose throws the
            // tutorial guides in both styles.
            const auto firstPlays = [](const Run& run) {
                std::map<int, const Json*> plays;
                for (const Json& level : run.levels) {
                    // emplace leaves an existing key alone, so the first play of each level stays
                    // and replays are ignored. The pointers lead into the run's own list, which
                    // must not change while the map is in use.
                    plays.emplace(level.at("level").get<int>(), &level);
                }
                return plays;
            };
            const std::map<int, const Json*> a = firstPlays(*aimed);
            const std::map<int, const Json*> r = firstPlays(*random);
            double on = 0, throws = 0, randomOn = 0, randomThrows = 0;
            for (const auto& [number, level] : a) {
                // A level that only one style reached is dropped, so both rates cover the same set
                // of levels.
                if (number == 1 || !r.contains(number)) {
                    continue;
                }
                on += paid(*level);
                throws += level->at("throws").get<double>();
                randomOn += paid(*r.at(number));
                randomThrows += r.at(number)->at("throws").get<double>();
                const auto firstAtStages = [](const Json& played) {
                    std::map<int, double> first;
                    // A play without "throwsPaid" gives an empty map and adds nothing. As with the
                    // plays, emplace keeps the first throw recorded for each stage.
                    for (const Json& thrown : played.value("throwsPaid", Json::array())) {
                        first.emplace(thrown.at("stage").get<int>(), thrown.at("paid").get<double>());
                    }
                    return first;
                };
                const std::map<int, double> aimedFirst = firstAtStages(*level);
                const std::map<int, double> randomFirst = firstAtStages(*r.at(number));
                for (const auto& [stage, amount] : aimedFirst) {
                    // Both sums grow only for stages that both styles threw at, so `firstThrows`
                    // is the divisor for either average.
                    if (randomFirst.contains(stage)) {
                        careFirst += amount;
                        carelessFirst += randomFirst.at(stage);
                        ++firstThrows;
                    }
                }
            }
            careOn += on;
            careThrows += throws;
            carelessOn += randomOn;
            carelessThrows += randomThrows;
            aimedRate = throws > 0 ? fmt::format("{:.2f}", on / throws) : "-";
            randomRate = randomThrows > 0 ? fmt::format("{:.2f}", randomOn / randomThrows) : "-";
        }
        out += fmt::format("{:>5} | {:>8} | {:>9} | {:>8} | {:>9} | {:>12} | {:>10} | {:>10} | {:>10}\n", seed,
                           firstTry, finished, lost, furthest, banked, pickShare, aimedRate, randomRate);
    }

    double firstLevelSeconds = 0, slowest = 0;
    std::string slowestLevel = "-";
    std::vector<double> turns;
    std::set<int> wonLevels;
    std::set<std::string> metSets, metEnemies;
    int errors = 0, stalls = 0, failedRuns = 0;
    // This pass takes in every play of both styles, replays and level 1 among them, unlike the
    // paired comparison above.
    for (const std::map<uint64_t, Run>* style : {&careful, &careless}) {
        for (const auto& [seed, run] : *style) {
            for (const Json& level : run.levels) {
                const double seconds = level.at("seconds");
                if (level.at("level") == 1) {
                    firstLevelSeconds = std::max(firstLevelSeconds, seconds);
                }
                // The strict comparison keeps the earliest of equally slow plays, with careful
                // runs looked at before careless ones.
                if (seconds > slowest) {
                    slowest = seconds;
                    slowestLevel =
                        fmt::format("level {} ({}), {} seed {}", level.at("level").get<int>(),
                                    level.at("file").get<std::string>(), level.at("style").get<std::string>(), seed);
                }
                for (const Json& turn : level.at("turns")) {
                    turns.push_back(turn);
                }
                if (Won(level)) {
                    wonLevels.insert(level.at("level").get<int>());
                }
                for (const Json& name : level.at("bubbleSets")) {
                    metSets.insert(name);
                }
                for (const Json& name : level.at("enemies")) {
                    metEnemies.insert(name);
                }
            }
            // A field absent from the summary counts as 0, while an absent summary counts as a
            // failed run.
            if (run.summary) {
                errors += run.summary->value("errors", 0);
                stalls += run.summary->value("stalls", 0);
            } else {
                ++failedRuns;
            }
        }
    }
    const auto [shippedSets, shippedEnemies] = ShippedContent(_content);
    std::set<std::string> missedSets, missedEnemies;
    // set_difference needs both ranges in the same sorted order, which std::set provides. The
    // result is what shipped but was not met; a name met that is not among the shipped ones has no
    // effect.
    std::ranges::set_difference(shippedSets, metSets, std::inserter(missedSets, missedSets.end()));
    std::ranges::set_difference(shippedEnemies, metEnemies, std::inserter(missedEnemies, missedEnemies.end()));
    int wonOfFifteen = 0;
    std::set<std::string> neverWon;
    for (int level = 1; level <= LastLevel; ++level) {
        // A win in either style, by any seed, is enough for a level.
        if (wonLevels.contains(level)) {
            ++wonOfFifteen;
        } else {
            neverWon.insert(fmt::format("{}", level));
        }
    }
    const double medianRuns = Median(runsToFinish);
    const double maxRuns = runsToFinish.empty() ? 0 : *std::ranges::max_element(runsToFinish);
    std::vector<double> lostDouble(lostOnTheWay.begin(), lostOnTheWay.end());
    const int totalLost = static_cast<int>(std::accumulate(lostOnTheWay.begin(), lostOnTheWay.end(), 0));
    // Stays 0 when either side has no throws or careless play earned nothing, which avoids
    // dividing by zero.
    const double ratio = careThrows > 0 && carelessThrows > 0 && carelessOn > 0
                             ? (careOn / careThrows) / (carelessOn / carelessThrows)
                             : 0;
    const double medianTurn = Median(turns);

    out += "\n";
    out += fmt::format("{:<52} | {:<34} | {:<10} | {}\n", "goal", "measured", "target", "");
    // Writes one row and folds its outcome into `goalsMet`. Passing true for `met`, as the row of
    // the maximum does, makes a row that informs without judging.
    const auto goal = [&](std::string_view name, const std::string& measured, std::string_view target, bool met) {
        goalsMet = goalsMet && met;
        out += fmt::format("{:<52} | {:<34} | {:<10} | {}\n", name, measured, target, met ? "ok" : "MISSED");
    };
    // At least 1, so that without careful runs the next goal compares 0 with 19 and is missed
    // instead of passing as 0 >= 0.
    const int careSeeds = std::max(carefulSeeds, 1);
    // The share is compared in whole numbers: 19 of 20 gives 380 >= 380 and passes, 9 of 10 gives
    // 180 >= 190 and does not.
    goal("careful wins level 1 at its first play", fmt::format("{}/{}", firstTryWins, carefulSeeds), ">= 19/20",
         firstTryWins * 20 >= 19 * careSeeds);
    goal("careful runs to win level 15: median", fmt::format("{:g}", medianRuns), fmt::format("<= {}", RunsToFinish),
         !runsToFinish.empty() && medianRuns <= RunsToFinish);
    goal("careful runs to win level 15: max", fmt::format("{:g}", maxRuns), "", true);
    goal("careful runs lost before winning level 15",
         fmt::format("{} in all, median {:g}", totalLost, Median(lostDouble)), "some", totalLost > 0);
    // Without careless runs the furthest level would be 0 and would pass, so their presence is
    // tested as well.
    goal("careless furthest level won", fmt::format("{}", carelessFurthest), fmt::format("< {}", FirstBossLevel),
         !careless.empty() && carelessFurthest < FirstBossLevel);
    // Written directly and not through `goal`, so this ratio is shown for comparison and cannot
    // fail the table.
    out += fmt::format("{:<52} | {}\n", "paid per throw, careful / careless, every throw",
                       fmt::format("{:.2f} ({:.2f} / {:.2f})", ratio, careThrows > 0 ? careOn / careThrows : 0.0,
                                   carelessThrows > 0 ? carelessOn / carelessThrows : 0.0));
    // Careless play dies sooner, so more of its throws meet a whole board; the first throws of the same stages
    // compare the two on the same boards.
    const double firstRatio = carelessFirst > 0 ? careFirst / carelessFirst : 0;
    // Careful throws that paid 30 against 18 for careless ones on the same stages give 1.67 and
    // meet 1.5. With no careless pay the ratio is 0 and the goal is missed.
    goal("paid per throw, careful / careless, stage's first",
         fmt::format("{:.2f} ({:.2f} / {:.2f} in {:g})", firstRatio, firstThrows > 0 ? careFirst / firstThrows : 0.0,
                     firstThrows > 0 ? carelessFirst / firstThrows : 0.0, firstThrows),
         fmt::format(">= {:g}", AimedThrowsEarn), firstRatio >= AimedThrowsEarn);
    goal("first level banks the cheapest upgrade (careful)", fmt::format("{}/{}", firstBankPays, firstBankSeeds), "all",
         firstBankSeeds > 0 && firstBankPays == firstBankSeeds);
    // The limit scales with the number of picks: of 50 picks, 40 must hold an affordable offer. No
    // picks at all is a miss.
    goal("careful picks holding an affordable priced offer",
         fmt::format("{}/{} ({:.0f}%)", affordable, picks, picks ? 100.0 * affordable / picks : 0.0), ">= 80%",
         picks > 0 && affordable >= AffordablePicks * picks);
    goal("level 1 seconds, slowest play", fmt::format("{:.1f}", firstLevelSeconds),
         fmt::format("< {:g}", FirstLevelSeconds), firstLevelSeconds < FirstLevelSeconds);
    goal("slowest level seconds", fmt::format("{:.1f}", slowest), fmt::format("< {:g}", LevelSeconds),
         slowest < LevelSeconds);
    out += fmt::format("{:<52} | {}\n", "  slowest level", slowestLevel);
    // An empty list has a median of 0, below the limit, so at least one turn must have been
    // recorded.
    goal("median fight turn seconds", fmt::format("{:.2f} of {} turns", medianTurn, turns.size()),
         fmt::format("< {:g}", TurnSeconds), !turns.empty() && medianTurn < TurnSeconds);
    goal("levels 1-15 won at least once", fmt::format("{}/{}", wonOfFifteen, LastLevel), "all",
         wonOfFifteen == LastLevel);
    if (!neverWon.empty()) {
        out += fmt::format("{:<52} | {}\n", "  never won", Join(neverWon));
    }
    // Counts shipped names only: 12 shipped with 2 missed reads "10/12", whatever other names the
    // reports contain.
    goal("bubble sets met", fmt::format("{}/{}", shippedSets.size() - missedSets.size(), shippedSets.size()), "all",
         missedSets.empty());
    if (!missedSets.empty()) {
        out += fmt::format("{:<52} | {}\n", "  not met", Join(missedSets));
    }
    goal("enemy templates met",
         fmt::format("{}/{}", shippedEnemies.size() - missedEnemies.size(), shippedEnemies.size()), "all",
         missedEnemies.empty());
    if (!missedEnemies.empty()) {
        out += fmt::format("{:<52} | {}\n", "  not met", Join(missedEnemies));
    }
    // All three must be zero. A run whose summary could not be read fails here even if its levels
    // were complete.
    goal("errors, stalls, runs without a summary", fmt::format("{}, {}, {}", errors, stalls, failedRuns), "0",
         errors == 0 && stalls == 0 && failedRuns == 0);
    return out;
}

} // namespace Playtest
