/*
 * Checks two static helpers against a loaded scene: one runs lists of coroutines and gathers their
 * reports, the other caches loaded objects by path. The fixture registers the types, writes two
 * small notes and puts one instance of each helper in a scene before a test calls it. Work that
 * waits is started first, then the test runs the application for a set time and compares what the
 * callbacks put in local lists. Those lists are captured by reference, so each run has to end
 * before its list goes out of scope.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/Managers/AsyncHelper.h"
#include "_KelmaroCommon/Scripts/Managers/ResourcesManager.h"

using namespace Engine;
using Kelmaro::Common::AsyncHelper;
using Kelmaro::Common::ResourcesManager;
using testing::ElementsAre;

namespace {

// Has no data of its own; a successful cast to it shows that the "type" in the JSON chose the
// class.
class CachedNote final : public Asset {};

class HelperManagersTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.Add<AsyncHelper, ResourcesManager, CachedNote>(); }

    void SetUp() override {
        EngineTest::SetUp();
        content.Write("Notes/A.json", R"({"type": "CachedNote"})");
        content.Write("Notes/B.json", R"({"type": "CachedNote"})");
        LoadScene(R"([{"name": "Helpers", "components": {"AsyncHelper": {}, "ResourcesManager": {}}}])");
    }
};

struct Report {
    // Real seconds before the report comes in. The cases use 1 and 2, so that a stop at 1.5
    // seconds falls between them.
    float delay;
    bool succeeded;
};

struct SeriesCase {
    std::string name;
    std::vector<Report> reports;
    /// The flag that the series ends with, and how many reports had come in by then; none when it never ends.
    std::optional<std::pair<bool, int>> expected;
};

TEST_F(HelperManagersTest, ASeriesEndsOnTheFirstFailureOrTheLastReport) {
    // In the second row all three reports are due at 1 second and come in list order, so the
    // failure is number 2 and ends the series with (false, 2). In the fourth row the second
    // function reports first, at 1 second, which gives (false, 1); the other failure at 2 seconds
    // must not end the series again.
    const std::vector<SeriesCase> cases{
        {"all succeed", {{1, true}, {2, true}, {3, true}}, std::pair(true, 3)},
        {"a failure ends it at once", {{1, true}, {2, false}, {3, true}}, std::pair(false, 2)},
        {"the last report fails", {{1, true}, {2, true}, {3, false}}, std::pair(false, 3)},
        {"every report fails", {{2, false}, {1, false}}, std::pair(false, 1)},
        {"side by side, not one after another", {{1, true}, {1, true}}, std::pair(true, 2)},
        {"nothing to run", {}, std::nullopt},
    };
    for (const SeriesCase& row : cases) {
        SCOPED_TRACE(row.name);
        int reports = 0;
        std::vector<std::pair<bool, int>> finished;
        std::vector<AsyncHelper::AsyncFunction> functions;
        for (const Report& report : row.reports) {
            // The report is copied, as the loop's reference moves on before the wait is over.
            // Captures live in the closure and not in the coroutine's frame, so a closure must
            // outlive the wait of the coroutine it started.
            functions.emplace_back([report, &reports](Callback<bool> completed) -> Task<> {
                co_await RealSeconds(report.delay);
                // Counted before completing, so that a series that ends on this report sees it in
                // the count.
                ++reports;
                completed(report.succeeded);
            });
        }

        // Adds an entry per call, so a series that ended twice would show two pairs.
        AsyncHelper::Series(functions, [&](bool succeeded) { finished.emplace_back(succeeded, reports); });
        RunFor(1.5);
        // At 1.5 seconds the 1-second reports are in and the 2-second ones are not. For the row
        // with two 1-second functions that means 2; run one after another, they would have given
        // 1.
        EXPECT_EQ(reports, std::ranges::count(row.reports, 1.0f, &Report::delay));
        RunFor(2);
        // After 3.5 seconds in all, the functions behind a failure have reported too: a failure
        // ends the series but does not stop the rest.
        ASSERT_EQ(reports, static_cast<int>(row.reports.size()));
        if (row.expected) {
            EXPECT_THAT(finished, ElementsAre(*row.expected));
        } else {
            // An empty list does not count as a success: the callback is not called at all.
            EXPECT_THAT(finished, ElementsAre());
        }
    }
}

TEST_F(HelperManagersTest, ResultsArriveInTheOrderReported) {
    using Named = AsyncHelper::AsyncFunctionOf<int, std::string>;
    const auto named = [](float delay, std::string name) -> Named {
        // Delay and name are copied, because both are parameters of a call that has returned by
        // the time the coroutine runs.
        return [delay, name](Callback<std::string> completed, int argument) -> Task<> {
            co_await RealSeconds(delay);
            completed(name + std::to_string(argument));
        };
    };
    std::vector<std::vector<std::string>> series;
    // "slow" stands first but reports at 2 seconds, after "fast" at 1, so the results are not in
    // list order. Both functions are handed 0 as their argument, whatever their place, hence
    // "fast0" and "slow0".
    AsyncHelper::Series<int, std::string>({named(2, "slow"), named(1, "fast")},
                                          [&](std::vector<std::string> results) { series.push_back(results); });
    AsyncHelper::Series<int, std::string>({}, [&](std::vector<std::string> results) { series.push_back(results); });

    std::vector<std::vector<int>> each;
    const AsyncHelper::AsyncFunctionOf<int, int> tenfold = [](Callback<int> completed, int argument) -> Task<> {
        // The item is its own delay: 3, 1, 2 report at 3, 1 and 2 seconds, which turns the results
        // into 10, 20, 30.
        co_await RealSeconds(static_cast<float>(argument));
        completed(argument * 10);
    };
    AsyncHelper::ForEach<int, int>({3, 1, 2}, tenfold, [&](std::vector<int> results) { each.push_back(results); });

    RunFor(4);
    EXPECT_THAT(series, ElementsAre(ElementsAre("fast0", "slow0")));
    EXPECT_THAT(each, ElementsAre(ElementsAre(10, 20, 30)));
}

TEST_F(HelperManagersTest, ResourcesAreCachedByPathAbsentOnesToo) {
    int allocations = 0;
    // Counts how often the cache has to ask, and answers null for a path that does not exist.
    const ResourcesManager::Allocator counting = [&](const std::string& path) -> Ref<Object> {
        ++allocations;
        return Resources::Exists(path) ? Resources::LoadObject(path) : nullptr;
    };
    const Ref<Object> a = ResourcesManager::Load("Notes/A.json", counting);
    EXPECT_TRUE(a.As<CachedNote>());
    EXPECT_EQ(ResourcesManager::Load("Notes/A.json", counting), a);
    EXPECT_FALSE(ResourcesManager::Load("Notes/Missing.json", counting));
    EXPECT_FALSE(ResourcesManager::Load("Notes/Missing.json", counting));
    // Four loads, two calls: one for the note and one for the missing path, whose null answer was
    // kept.
    EXPECT_EQ(allocations, 2);
    EXPECT_EQ(ResourcesManager::Load("Notes/A.json"), a);
    // The list of paths holds the absent one as well, while IsLoaded is false for it.
    EXPECT_THAT(ResourcesManager::LoadedResourcesPaths(), ElementsAre("Notes/A.json", "Notes/Missing.json"));
    EXPECT_TRUE(ResourcesManager::IsLoaded("Notes/A.json"));
    EXPECT_FALSE(ResourcesManager::IsLoaded("Notes/Missing.json"));
    EXPECT_EQ(ResourcesManager::GetPath(a), "Notes/A.json");

    // Unloading ends the object itself, so the handle held here turns false, and its path leaves
    // the cache. The absent path stays.
    ResourcesManager::Unload(a);
    EXPECT_FALSE(a) << "the engine unloaded it";
    EXPECT_FALSE(ResourcesManager::IsLoaded("Notes/A.json"));
    EXPECT_THAT(ResourcesManager::LoadedResourcesPaths(), ElementsAre("Notes/Missing.json"));
    EXPECT_TRUE(ResourcesManager::Load("Notes/A.json", counting));
    EXPECT_EQ(allocations, 3);
}

TEST_F(HelperManagersTest, AnAsynchronousLoadIsCachedAndLaterOnesAnswerAtOnce) {
    std::vector<Ref<Object>> loaded;
    ResourcesManager::LoadAsync("Notes/B.json", [&](Ref<Object> resource) { loaded.push_back(resource); });
    // A path that is not cached yet answers later, once the application has run.
    EXPECT_TRUE(loaded.empty());
    ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
    EXPECT_TRUE(loaded[0].As<CachedNote>());

    ResourcesManager::LoadAsync("Notes/B.json", [&](Ref<Object> resource) { loaded.push_back(resource); });
    // No frame runs between the second request and this check, so the cached object was handed
    // over during the call.
    EXPECT_THAT(loaded, ElementsAre(loaded[0], loaded[0]));
    EXPECT_TRUE(ResourcesManager::IsLoaded("Notes/B.json"));
}

} // namespace
