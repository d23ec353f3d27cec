#include <box2d/box2d.h>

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
constexpr int BubbleRows = 10;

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

/// Pairs of shapes that touch or overlap after the last step.
int TouchingCount(const b2World& world) {
    int count = 0;
    for (const b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        count += contact->IsTouching() ? 1 : 0;
    }
    return count;
}

/// Puts `bubbles` bubbles on the board in rows above the sling, falling, and a tenth as many shurikens flying up
/// into them. More bubbles make a wider field, not a taller one: in a taller one each shuriken would cross more
/// bubbles, and the work for each body would grow with the count for reasons of the layout alone.
void Spawn(int bubbles) {
    const int columns = std::max(bubbles / BubbleRows, 3);
    Engine::Container& board = Engine::SceneContainer::Of("Board");
    const Engine::Ref<Engine::GameObject> bubble = Engine::Resources::Load<Engine::GameObject>(BubbleTemplate);
    const Engine::Ref<Engine::GameObject> shuriken = Engine::Resources::Load<Engine::GameObject>(ShurikenTemplate);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> drift(-0.5f, 0.5f);
    const float left = -BubbleSpacing * (columns - 1) / 2;
    for (int i = 0; i < bubbles; ++i) {
        const Engine::Vector3 at{left + BubbleSpacing * static_cast<float>(i % columns),
                                 BubbleSpacing * static_cast<float>(i / columns), 0};
        const Engine::Ref<Engine::GameObject> made = board.Instantiate(bubble, {.position = at});
        const Engine::Ref<Engine::Rigidbody2D> body = made->GetComponent<Engine::Rigidbody2D>();
        body->gravityScale(1);
        body->velocity({drift(random), drift(random)});
    }
    for (int i = 0; i < bubbles / 10; ++i) {
        const Engine::Vector3 at{left + BubbleSpacing * 3 * static_cast<float>(i % (columns / 3)),
                                 -1 - static_cast<float>(i / (columns / 3)), 0};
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
    double touching = 0;
    double bareTouching = 0;
    for (auto _ : state) {
        // Untimed: the game may have burst, stopped or thrown bodies since the last step.
        bare.Follow(Engine::World2D::Get());
        const double start = ThreadSeconds();
        bare.Step(seconds);
        const double middle = ThreadSeconds();
        driver.RunFrame();
        cost.bareSeconds += middle - start;
        cost.gameSeconds += ThreadSeconds() - middle;
        ++cost.steps;
        touching += TouchingCount(Engine::World2D::Get().world());
        bareTouching += TouchingCount(bare.world());
    }
    if (driver.errors() > 0) {
        state.SkipWithError(fmt::format("the game logged {} errors", driver.errors()).c_str());
        return;
    }
    state.counters["bodies"] = cost.bodies;
    state.counters["game_us"] = 1e6 * cost.gameSeconds / cost.steps;
    state.counters["bare_us"] = 1e6 * cost.bareSeconds / cost.steps;
    // Both worlds should hold about as many touching pairs, and about as many for each body at any size.
    state.counters["touching"] = touching / cost.steps;
    state.counters["bare_touching"] = bareTouching / cost.steps;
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
