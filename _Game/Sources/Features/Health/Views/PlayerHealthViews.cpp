/*
 * Keeps the on-screen health displays in step with the player. GameStateView puts a state listener
 * on a Meta entity of its own; when a state change brings Gameplay, a health view calls
 * ListenThisRun, which puts its health listener on a Game entity for that run. From then on health
 * events drive the text, the fill and the animations. Since the player may not exist when play
 * begins, the views check for it before they read it.
 */
#include "_Game/Sources/Features/Health/Views/PlayerHealthViews.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Tweens/TweenAnimation.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/Player/Config/PlayerConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <fmt/format.h>

namespace Kelmaro {

namespace {

std::string OutOf(int part, int whole) {
    return fmt::format("{}/{}", part, whole);
}

// A player without the component reads as 0 here, so whoever divides by the result has to handle 0
// first.
int MaxHealthOf(const GameEntity& player) {
    return player.hasMaxHealth() ? player.maxHealth().value : 0;
}

int HealthOf(const GameEntity& player) {
    return player.hasHealth() ? player.health().value : 0;
}

} // namespace

// A handle that is no longer enabled is the sign that a new run needs a new entity. Within one run
// a second call gives back the same entity with `made` false, which keeps ListenThisRun from
// adding the same listener twice.
GameEntity RunListenerEntity::Get(Contexts& contexts, bool& made) {
    made = !_entity.isEnabled();
    if (made) {
        _entity = contexts.game().CreateEntity();
    }
    return _entity;
}

// The handle is emptied in either case, so a later Get begins with a fresh entity.
void RunListenerEntity::End() {
    if (_entity.isEnabled()) {
        _entity.Destroy();
    }
    _entity = {};
}

// A view that overrides Init has to call this one too: without the state listener it would never
// hear of Gameplay, and so would never ask for health events.
void GameStateView::Init() {
    _stateListener = _contexts->meta().CreateEntity();
    _stateListener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
}

// Both entities carry listeners that point at this view, so both end with it; otherwise events
// would go on being sent to a destroyed view.
void GameStateView::OnDestroy() {
    if (_stateListener.isEnabled()) {
        _stateListener.Destroy();
    }
    _runListener.End();
}

void PlayerHealthBar::Describe(Engine::Fields& fields) {
    GameStateView::Describe(fields);
    fields.Add("fillImage", fillImage).Required();
    fields.Add("gradient", gradient).Tooltip("The bar's colour over its fill, from empty to full.");
    fields.Add("textHint", textHint);
}

void PlayerHealthBar::Init() {
    GameStateView::Init();
    _lowHPAnim = GetComponent<Engine::TweenAnimation>();
    Fill(1);
}

void PlayerHealthBar::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    if (current != GameState::Gameplay) {
        return;
    }
    ListenThisRun(&GameEntity::AddAnyHealthListener, this);
    // The bar starts full without reading the health; the hint below does read it, if the player
    // is there.
    Fill(1);
    if (const GameEntity player = _contexts->game().playerEntity(); player.isEnabled() && textHint) {
        textHint->text(OutOf(HealthOf(player), MaxHealthOf(player)));
    }
    if (_lowHPAnim) {
        _lowHPAnim->Rewind();
    }
}

void PlayerHealthBar::OnAnyHealth(GameEntity entity, int value) {
    // The listener hears health changes of any entity, enemies included.
    if (!entity.isPlayer()) {
        return;
    }
    const int maxHealth = MaxHealthOf(entity);
    // The casts matter: 7 of 21 as integers would give 0, not 0.33. A greatest health of 0 shows
    // an empty bar instead of dividing by it.
    Fill(maxHealth == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(maxHealth));
    if (textHint) {
        textHint->text(OutOf(value, maxHealth));
    }
    if (!_lowHPAnim) {
        return;
    }
    // The third is rounded down by integer division: with a greatest health of 20 the limit is 6,
    // so 7 rewinds the warning and 6 starts it. Each further health event at or below the limit
    // starts it afresh.
    if (value > maxHealth / 3) {
        _lowHPAnim->Rewind();
    } else {
        _lowHPAnim->Restart();
    }
}

void PlayerHealthBar::Fill(float fraction) {
    if (fillImage) {
        fillImage->fillAmount = fraction;
        fillImage->color = gradient.Evaluate(fraction);
    }
}

void PlayerHealthLabel::Init() {
    GameStateView::Init();
    _text = GetComponentInChildren<Engine::Text>(Engine::Search::IncludeInactive);
    _animation = GetComponentInChildren<Engine::TweenAnimation>(Engine::Search::IncludeInactive);
}

// The label listened only from the entry to the menu, whose listener the reset after a run ends a few frames later;
// it now listens from each entry to play as well, so that every run's label follows the health.
void PlayerHealthLabel::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    if (current == GameState::Gameplay) {
        Listen();
        if (const GameEntity player = _contexts->game().playerEntity(); player.isEnabled()) {
            // Calls the handler by hand to show the starting value, as the new listener has had no
            // event yet. This plays the animation as well.
            OnAnyHealth(player, HealthOf(player));
        }
    } else if (current == GameState::MainMenu) {
        if (_text) {
            _text->text("0/21");
        }
        Listen();
    }
}

void PlayerHealthLabel::Listen() {
    ListenThisRun(&GameEntity::AddAnyHealthListener, this);
}

void PlayerHealthLabel::OnAnyHealth(GameEntity entity, int value) {
    if (!entity.isPlayer()) {
        return;
    }
    const int maxHealth = MaxHealthOf(entity);
    if (_text) {
        // Counts up as health goes down: 15 left of 21 shows "6/21", where the bar's hint would
        // show "15/21".
        _text->text(OutOf(maxHealth - value, maxHealth));
    }
    if (_animation) {
        _animation->Restart();
    }
}

void PlayerHealthWidget::Describe(Engine::Fields& fields) {
    GameStateView::Describe(fields);
    fields.Add("text", text).Required();
}

void PlayerHealthWidget::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                        const GameState& /*previous*/) {
    if (current != GameState::Gameplay) {
        return;
    }
    ListenThisRun(&GameEntity::AddAnyHealthListener, this);
    Show();
}

void PlayerHealthWidget::OnAnyHealth(GameEntity entity, int /*value*/) {
    if (entity.isPlayer()) {
        Show();
    }
}

// Reads the health from the player instead of taking the event's value, so the start of play and
// later changes share one path.
void PlayerHealthWidget::Show() {
    if (const GameEntity player = _contexts->game().playerEntity(); player.isEnabled() && text) {
        text->text(std::to_string(HealthOf(player)));
    }
}

// The emitter is one of a kind, so a second one takes the place of the first rather than standing beside it.
void AddDamageParticleEmitterBehaviour::Init() {
    _contexts->meta().ReplaceDamageParticleEmitter(transform());
}

} // namespace Kelmaro
