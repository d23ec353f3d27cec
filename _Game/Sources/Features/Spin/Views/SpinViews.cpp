/*
 * Ties the spin's scene objects to the game and meta contexts. SpinButton turns a click into a
 * SpinRequest flag, SpinColumnView scrolls a reel when spinning starts, and the two remaining
 * views set up physics bodies. To hear of changes, a view creates a listener entity, registers
 * itself on it and destroys it in OnDestroy. The button and the reels add their game context
 * listeners only once gameplay is reached, and keep them through later state changes.
 */
#include "_Game/Sources/Features/Spin/Views/SpinViews.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollView.h"
#include "_Game/Sources/Features/Board/Components/BoardComponents.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/Spin/Components/SpinComponents.h"
#include "_Game/Sources/Features/Timer/Services/TimerService.h"
#include "_Game/Sources/Features/Vacuum/Components/VacuumComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {
namespace {

bool IsInGameplay(MetaContext& meta) {
    return meta.hasGameState() && meta.gameState().current == GameState::Gameplay;
}

// Takes meta and game entities alike. The test covers listeners that were never created, such as
// the clock listener of a button destroyed before gameplay began.
void DestroyIfAlive(const auto& entity) {
    if (entity.isEnabled()) {
        entity.Destroy();
    }
}

} // namespace

void SpinButton::Init() {
    _stateListener = _contexts->meta().CreateEntity();
    _stateListener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
}

void SpinButton::Awake() {
    _button = RequireComponent<Engine::Button>();
    _button->onClick.Add(this, &SpinButton::Click);
}

void SpinButton::OnDestroy() {
    DestroyIfAlive(_stateListener);
    DestroyIfAlive(_clockListener);
}

void SpinButton::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    if (current != GameState::Gameplay) {
        return;
    }
    GameContext& game = _contexts->game();
    // Gameplay can be entered more than once; a living listener is kept, so the button is not
    // registered twice.
    if (!_clockListener.isEnabled()) {
        _clockListener = game.CreateEntity();
        _clockListener.AddAnyCombatClockListener(Engine::Ref<IAnyCombatClockListener>(this));
    }
    // The clock may have reached its state before the listener existed, so the button is set from
    // the current value here and by OnAnyCombatClock from then on.
    if (game.hasCombatClock() && _button) {
        _button->interactable = game.combatClock().current == CombatClockState::ShurikenSpin;
    }
}

void SpinButton::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& current,
                                  const CombatClockState& /*previous*/) {
    if (_button) {
        _button->interactable = current == CombatClockState::ShurikenSpin;
    }
}

void SpinButton::Click() {
    GameContext& game = _contexts->game();
    // While a request is pending further clicks do nothing, so two quick clicks still ask for one
    // spin.
    if (game.isSpinRequest()) {
        return;
    }
    game.isSpinRequest(true);
    if (_button) {
        // Stays off until a clock or game state event sets it again.
        _button->interactable = false;
    }
}

void SpinColumnView::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    // Update follows scrollRect and content without a null test, so both have to be assigned.
    fields.Add("scrollRect", scrollRect).Required();
    fields.Add("content", content).Required();
    fields.Add("columnDelay", columnDelay).AtLeast(0).Tooltip("Seconds of real time before this reel starts.");
    fields.Add("items", items).Tooltip("The symbols of the reel, top to bottom.");
}

void SpinColumnView::Init() {
    _stateListener = _contexts->meta().CreateEntity();
    _stateListener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
    // Runs parallel to items: entry i is the resting place of symbol i. Clearing first keeps the
    // indices matched if Init runs again.
    startPositions.clear();
    for (const Engine::Ref<Engine::RectTransform>& item : items) {
        startPositions.push_back(item->anchoredPosition());
    }
}

void SpinColumnView::OnDestroy() {
    DestroyIfAlive(_stateListener);
    DestroyIfAlive(_spinListener);
}

void SpinColumnView::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    if (current == GameState::Gameplay && !_spinListener.isEnabled()) {
        _spinListener = _contexts->game().CreateEntity();
        _spinListener.AddAnySpinningListener(Engine::Ref<IAnySpinningListener>(this));
    }
}

void SpinColumnView::OnAnySpinning(GameEntity /*entity*/) {
    // Copied into locals so that the inner tween holds its own reference to the scroll view and
    // does not reach through this view.
    const Engine::Ref<Engine::ScrollView> scroll = scrollRect;
    const float duration = _playerConfig->spinningTime;
    Engine::Tweens::DelayedCall(*this, columnDelay, [scroll, duration] {
        // A normalized position normally lies between 0 and 1, so a target of 5 drives the content
        // far past its end. The wrapping in Update keeps symbols in sight meanwhile.
        Engine::Tweens::To(
            scroll, [scroll] { return scroll->verticalNormalizedPosition(); },
            [scroll](float value) { scroll->verticalNormalizedPosition(value); }, 5, duration)
            .SetEase(Engine::Ease::OutQuad);
    }).OnComplete([this] {
        // This completion belongs to the delayed call, which lasts columnDelay, and not to the
        // scroll tween started inside it, which has its own duration.
        scrollRect->verticalNormalizedPosition(0.5f);
        for (size_t i = 0; i < items.size() && i < startPositions.size(); ++i) {
            items[i]->anchoredPosition(startPositions[i]);
        }
    });
}

// Makes a ring of the symbols by moving one that has dropped below the viewport up by the height
// of the whole reel. With a viewport of 300, four symbols of 100 and the content at -100, a symbol
// at -250 sits at -350, below -300, so it moves to 150. The step uses the symbol's own height, so
// the order and spacing hold only if all symbols are equally tall.
void SpinColumnView::Update() {
    if (!_contexts->game().isSpinning()) {
        return;
    }
    const float height = scrollRect->viewport()->rect().height;
    const float contentY = content->anchoredPosition().y;
    const auto count = static_cast<float>(items.size());
    for (const Engine::Ref<Engine::RectTransform>& item : items) {
        Engine::Vector2 position = item->anchoredPosition();
        if (position.y + contentY < -height) {
            position.y += item->rect().height * count;
            item->anchoredPosition(position);
        }
    }
}

void AbsorbItemView::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    _myEntity = goe.Entity();
    // Replaced, since a body processor on the same object may have added its body already.
    _myEntity.ReplaceRigidbody2D(GetComponent<Engine::Rigidbody2D>());
    // An object may carry several circle colliders, so they are stored as a list, unlike the
    // single body.
    _myEntity.ReplaceCircleColliders2D(gameObject()->GetComponents<Engine::CircleCollider2D>());
    _myEntity.isFiller(true);
    _myEntity.ReplaceDustParticle(DustDensity);
}

void StartRB2DSimulationOnGameplay::Init() {
    _rigidbody2D = GetComponent<Engine::Rigidbody2D>();
    // Without a body there is nothing to switch, so no listener is made; OnDestroy copes with
    // that.
    if (!_rigidbody2D) {
        return;
    }
    // An object created in the middle of gameplay has no state change to wait for, so the present
    // state is applied at once. If no state is set yet, the body stays out of the simulation.
    _rigidbody2D->simulated(IsInGameplay(_contexts->meta()));
    _stateListener = _contexts->meta().CreateEntity();
    _stateListener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
}

void StartRB2DSimulationOnGameplay::OnDestroy() {
    DestroyIfAlive(_stateListener);
}

void StartRB2DSimulationOnGameplay::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                                   const GameState& /*previous*/) {
    if (_rigidbody2D) {
        _rigidbody2D->simulated(current == GameState::Gameplay);
    }
}

} // namespace Kelmaro
