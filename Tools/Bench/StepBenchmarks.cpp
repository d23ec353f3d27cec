#include "Engine/Content/Resources.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Injection/Container.h"
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Physics/BareWorld2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/World2D.h"
#include "Engine/Scene/GameObject.h"
#include "Tools/Bench/Figures.h"
#include "Tools/Bench/GameDriver.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <random>

// A whole fixed step of the game, with many bubbles falling and shurikens flying over a level's board, against the
// physics library stepping a copy of the same bodies on its own.

namespace Bench {
namespace {

constexpr std::string_view BubbleTemplate = "Templates/Board/BubblePlain.json";
constexpr std::string_view ShurikenTemplate = "Templates/Shuriken.json";
constexpr float BubbleSpacing = 0.8f;
constexpr int BubbleColumns = 30;

struct StepCost {
    int bodies = 0;
    double gameSeconds = 0;
    double bareSeconds = 0;
    int steps = 0;

    double ratio() const { return gameSeconds / bareSeconds; }
    /// What the engine and game add to a step, for each body.
    double extraPerBody() const { return (gameSeconds - bareSeconds) / steps / bodies; }
};

std::map<int, StepCost>& costs() {
    static std::map<int, StepCost> found;
    return found;
}

/// Puts `bubbles` bubbles on the board in rows above the sling, falling, and a tenth as many shurikens flying up
/// into them.
void Spawn(int bubbles) {
    Engine::Container& board = Engine::SceneContainer::Of("Board");
    const Engine::Ref<Engine::GameObject> bubble = Engine::Resources::Load<Engine::GameObject>(BubbleTemplate);
    const Engine::Ref<Engine::GameObject> shuriken = Engine::Resources::Load<Engine::GameObject>(ShurikenTemplate);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> drift(-0.5f, 0.5f);
    const float left = -BubbleSpacing * (BubbleColumns - 1) / 2;
    for (int i = 0; i < bubbles; ++i) {
        const Engine::Vector3 at{left + BubbleSpacing * static_cast<float>(i % BubbleColumns),
                                 BubbleSpacing * static_cast<float>(i / BubbleColumns), 0};
        const Engine::Ref<Engine::GameObject> made = board.Instantiate(bubble, {.position = at});
        const Engine::Ref<Engine::Rigidbody2D> body = made->GetComponent<Engine::Rigidbody2D>();
        body->gravityScale(1);
        body->velocity({drift(random), drift(random)});
    }
    for (int i = 0; i < bubbles / 10; ++i) {
        const Engine::Vector3 at{left + BubbleSpacing * 3 * static_cast<float>(i % (BubbleColumns / 3)),
                                 -1 - static_cast<float>(i / (BubbleColumns / 3)), 0};
        const Engine::Ref<Engine::GameObject> made = board.Instantiate(shuriken, {.position = at});
        made->GetComponent<Engine::Rigidbody2D>()->velocity({4 * drift(random), 20});
    }
}

void MeasureStep(benchmark::State& state) {
    const int bubbles = static_cast<int>(state.range(0));
    GameDriver driver;
    driver.PlayUntil(GameDriver::IsAiming, 60 * 60 * 10, "a level's sling");
    Spawn(bubbles);
    // One fixed step in each frame.
    driver.host().frameSeconds = 1.0 / Engine::Application::current().project().fixedStepsPerSecond;
    for (int warm = 0; warm < 3; ++warm) {
        driver.RunFrame();
    }
    Engine::BareWorld2D bare(Engine::World2D::Get());
    const auto seconds = static_cast<float>(driver.host().frameSeconds);
    StepCost cost{.bodies = bare.bodyCount()};
    for (auto _ : state) {
        const double start = ThreadSeconds();
        driver.RunFrame();
        const double middle = ThreadSeconds();
        bare.Step(seconds);
        cost.gameSeconds += middle - start;
        cost.bareSeconds += ThreadSeconds() - middle;
        ++cost.steps;
    }
    if (driver.errors() > 0) {
        state.SkipWithError(fmt::format("the game logged {} errors", driver.errors()).c_str());
        return;
    }
    state.counters["bodies"] = cost.bodies;
    state.counters["game_us"] = 1e6 * cost.gameSeconds / cost.steps;
    state.counters["bare_us"] = 1e6 * cost.bareSeconds / cost.steps;
    costs()[bubbles] = cost;
    if (costs().contains(300)) {
        figures()["step_vs_bare_physics"] = costs()[300].ratio();
    }
    if (costs().contains(300) && costs().contains(3000)) {
        figures()["step_growth"] = costs()[3000].extraPerBody() / costs()[300].extraPerBody();
    }
}

} // namespace

void RegisterStepBenchmarks() {
    benchmark::RegisterBenchmark("Step", MeasureStep)
        ->Arg(300)
        ->Arg(3000)
        ->Iterations(sizes().steps)
        ->Unit(benchmark::kMillisecond);
}

} // namespace Bench
