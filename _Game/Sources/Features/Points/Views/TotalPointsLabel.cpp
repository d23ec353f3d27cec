/*
 * Keeps a text in step with the total points while a run is going. Init sets up a game state
 * listener for the whole life of the label, while the listener for totals is added only once
 * gameplay is entered or found already running. New totals then either jump into place or start a
 * count, and both ways end in Show, which keeps the remembered number and the text equal.
 */
#include "_Game/Sources/Features/Points/Views/TotalPointsLabel.h"

#include "Engine/Rendering/Text/TextRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Points/Components/PointsComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <cmath>
#include <fmt/format.h>

namespace Kelmaro {

namespace {

constexpr float CountDuration = 0.25f;
constexpr float PunchDuration = 0.15f;
constexpr float PunchSize = 0.5f;

} // namespace

void TotalPointsLabel::Init() {
    _text = GetComponentInChildren<Engine::TextRenderer>();
    _stateListener = _contexts->meta().CreateEntity();
    _stateListener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
    Show(0);
    // The board is loaded for each stage, after the run has entered gameplay, so a label made then joins the run
    // that is already going.
    MetaContext& meta = _contexts->meta();
    if (meta.hasGameState() && meta.gameState().current == GameState::Gameplay) {
        RegisterForTheRun();
    }
}

void TotalPointsLabel::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    // The count is stopped before the zero is shown, since its next step would write the old run's
    // number over it.
    Engine::Tweens::Kill(*this);
    Show(0);
    if (_text) {
        _text->transform()->localScale(Engine::Vector3(1));
    }
    if (current == GameState::Gameplay) {
        RegisterForTheRun();
    }
}

void TotalPointsLabel::RegisterForTheRun() {
    GameContext& game = _contexts->game();
    // Both Init and OnAnyGameState can lead here, so a label that still has its entity keeps it
    // and is not registered twice.
    if (_labelEntity.isEnabled()) {
        return;
    }
    // A label of an earlier board that is gone leaves its entity behind only if it was not destroyed cleanly.
    if (game.hasTotalPointsLabel()) {
        game.totalPointsLabelEntity().Destroy();
    }
    _labelEntity = game.CreateEntity();
    _labelEntity.AddTotalPointsLabel(gameObject());
    _labelEntity.AddAnyTotalPointsListener(Engine::Ref<IAnyTotalPointsListener>(this));
}

void TotalPointsLabel::OnAnyTotalPoints(GameEntity /*entity*/, int value) {
    // The comparison uses the number on screen, which during a count is still below its target.
    // With 17 shown on the way to 30, a new total of 20 starts another count, while 10 is shown at
    // once. A reset to 0 jumps too.
    if (_shown >= value) {
        Engine::Tweens::Kill(*this);
        Show(value);
        return;
    }
    Engine::Tweens::Kill(*this);
    Engine::Tweens::Value(*this, 0, static_cast<float>(value), CountDuration, [this](float counted) {
        // Rounding down keeps the number from running ahead: 17.9 still shows 17.
        Show(static_cast<int>(std::floor(counted)));
    }).OnComplete([this] {
        if (!_text) {
            return;
        }
        const Engine::Ref<Engine::Transform> scaled = _text->transform();
        Engine::Tweens::Kill(scaled, true);
        Engine::Tweens::PunchScale(scaled, Engine::Vector3(PunchSize), PunchDuration,
                                   Engine::PunchSettings{.vibrato = 0, .elasticity = 0});
    });
}

void TotalPointsLabel::Show(int value) {
    _shown = value;
    if (_text) {
        _text->text = fmt::format("{}", value);
    }
}

void TotalPointsLabel::OnDestroy() {
    // The running count holds a pointer to this label in its callbacks, so it must end before the
    // label goes.
    Engine::Tweens::Kill(*this);
    if (_stateListener.isEnabled()) {
        _stateListener.Destroy();
    }
    if (_labelEntity.isEnabled()) {
        _labelEntity.Destroy();
    }
}

} // namespace Kelmaro
