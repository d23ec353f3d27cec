/*
 * Drives small combat displays from entity events: shield, armour and damage numbers, the run
 * animation, the burst after a pick and an object that tracks the vacuum. Apart from that
 * follower, which polls the combat clock each frame, the views register as listeners and act when
 * called. The armour and damage widgets also draw once when Gameplay begins, provided the player
 * entity is enabled.
 */
#include "_Game/Sources/Features/Combat/Views/CombatViews.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Player/Services/PlayerService.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/Vacuum/Components/VacuumComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

namespace Kelmaro {

namespace {

const Engine::Animator::ParameterId Run("Run");

} // namespace

void ShieldLabel::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    _text = GetComponentInChildren<Engine::Text>(Engine::Search::IncludeInactive);
    const GameEntity entity = goe.Entity();
    // Listening covers later changes only, so the label also shows the present value; an entity
    // with no shield shows 0.
    entity.AddShieldListener(Engine::Ref<IShieldListener>(this));
    Show(entity.hasShield() ? entity.shield().value : 0);
}

void ShieldLabel::OnShield(GameEntity /*entity*/, int value) {
    Show(value);
}

void ShieldLabel::Show(int value) {
    if (!_text) {
        return;
    }
    // Ending the earlier punch first keeps quick changes from running two punches on the same
    // scale.
    Engine::Tweens::Kill(_text->transform(), true);
    Engine::Tweens::PunchScale(_text->transform(), Engine::Vector3{0.2f}, 0.5f, {10, 1});
    _text->text(std::to_string(value));
}

void PlayerArmorWidget::Describe(Engine::Fields& fields) {
    GameStateView::Describe(fields);
    fields.Add("text", text).Required();
}

void PlayerArmorWidget::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    if (current != GameState::Gameplay) {
        return;
    }
    ListenThisRun(&GameEntity::AddAnyArmorListener, this);
    Show();
}

// Armour events come from any entity, so those of others are ignored here. The value is not passed
// on because Show reads the player's own component.
void PlayerArmorWidget::OnAnyArmor(GameEntity entity, int /*value*/) {
    if (entity.isPlayer()) {
        Show();
    }
}

void PlayerArmorWidget::Show() {
    const GameEntity player = _contexts->game().playerEntity();
    if (player.isEnabled() && text) {
        text->text(std::to_string(player.hasArmor() ? player.armor().value : 0));
    }
}

void PlayerDamageWidget::Describe(Engine::Fields& fields) {
    GameStateView::Describe(fields);
    fields.Add("text", text).Required();
}

// These two listeners sit on the state listener's entity and are added once, unlike the shop
// listener, which is asked for at each run.
void PlayerDamageWidget::Init() {
    GameStateView::Init();
    _stateListener.AddAnySimpleUpgradeBaseDamageListener(Engine::Ref<IAnySimpleUpgradeBaseDamageListener>(this));
    _stateListener.AddAnyAttackBoostLevelListener(Engine::Ref<IAnyAttackBoostLevelListener>(this));
}

// Items are bought on the Game context, whose listener ends with the reset after each run; each run listens anew.
void PlayerDamageWidget::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                        const GameState& /*previous*/) {
    if (current != GameState::Gameplay) {
        return;
    }
    ListenThisRun(&GameEntity::AddAnyShopItemListener, this);
    if (_contexts->game().playerEntity().isEnabled()) {
        SetDamage();
    }
}

void PlayerDamageWidget::OnAnyShopItem(GameEntity /*entity*/, const Engine::Ref<ItemConfig>& /*itemConfig*/) {
    SetDamage();
}

void PlayerDamageWidget::OnAnySimpleUpgradeBaseDamage(MetaEntity /*entity*/, int /*level*/) {
    SetDamage();
}

void PlayerDamageWidget::OnAnyAttackBoostLevel(MetaEntity /*entity*/, int /*value*/) {
    SetDamage();
}

void PlayerDamageWidget::SetDamage() {
    if (text) {
        text->text(std::to_string(_playerService->CalculateDamage()));
    }
}

void PlayerRunPhaseVisuals::Init() {
    GameStateView::Init();
    Listen();
}

// The listener made at injection ends with the Game context's reset after a run; a view that outlives the run
// listens again when the next one begins.
void PlayerRunPhaseVisuals::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                           const GameState& /*previous*/) {
    if (current == GameState::Gameplay) {
        Listen();
    }
}

void PlayerRunPhaseVisuals::Listen() {
    ListenThisRun(&GameEntity::AddAnyCombatClockListener, this);
}

void PlayerRunPhaseVisuals::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& current,
                                             const CombatClockState& previous) {
    const GameEntity player = _contexts->game().playerEntity();
    if (!player.isEnabled() || !player.hasAnimator() || !player.animator().value) {
        return;
    }
    // Entering the run sets the trigger, and leaving it, for example from PlayerRun to
    // ShurikenSpin, withdraws it so that a trigger still pending cannot start the run animation
    // late.
    if (current == CombatClockState::PlayerRun) {
        player.animator().value->SetTrigger(Run);
    } else if (previous == CombatClockState::PlayerRun) {
        player.animator().value->ResetTrigger(Run);
    }
}

void SkillSelectionParticle::Init() {
    GameStateView::Init();
    _particle = GetComponent<Engine::ParticleSystem>();
    Listen();
}

void SkillSelectionParticle::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                            const GameState& /*previous*/) {
    if (current == GameState::Gameplay) {
        Listen();
    }
}

void SkillSelectionParticle::Listen() {
    if (ListenThisRun(&GameEntity::AddAnyCombatClockListener, this)) {
        // A new run's clock owes nothing to a pick that the last run left open.
        _lastSeen = CombatClockState::None;
    }
}

void SkillSelectionParticle::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& current,
                                              const CombatClockState& previous) {
    // The first test catches a pick that opened and closed within one frame. The second catches
    // one that closed along with the next state: last seen ItemPick, then an event with current
    // EnemyKilledCheck and previous PlayerAttack.
    const bool leftPick = previous == CombatClockState::ItemPick ||
                          (_lastSeen == CombatClockState::ItemPick && current != CombatClockState::ItemPick);
    // Stored before the early return, so events that cause no burst are remembered too.
    _lastSeen = current;
    if (!leftPick || !_particle) {
        return;
    }
    // A second close within 0.25 seconds replaces the waiting burst, so the two give one burst,
    // counted from the later close.
    _burst.Kill();
    _burst = Engine::Tweens::DelayedCall(this, BurstDelay, [this] {
        // The particle system is tested again because it may have gone during the delay.
        if (_particle) {
            _particle->Play();
        }
    });
}

void FollowPositionBehaviour::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("offset", offset).Tooltip("World displacement from the vacuum's intake.");
    fields.Add("joints", joints).Tooltip("Hinges that may swing while the follower moves.");
}

// The target is taken only here, so the vacuum input has to exist by then for the object to follow
// it. Home is the world position at this moment.
void FollowPositionBehaviour::Start() {
    GameContext& game = _contexts->game();
    if (game.hasVacuumInput()) {
        _target = game.vacuumInput().instance;
    }
    _defaultPosition = transform()->position();
}

void FollowPositionBehaviour::Update() {
    GameContext& game = _contexts->game();
    const bool follows = _target && game.hasCombatClock() &&
                         game.combatClock().current == CombatClockState::ShurikenSpin && game.isVacuumActive();
    // The way home is killed first, or its tween would go on pulling against the position set
    // here. Following writes the position directly each frame, with the hinges free to swing 20
    // degrees either way.
    if (follows) {
        _tween.Kill();
        transform()->position(_target->position() + offset);
        SetLimits(20);
        return;
    }
    // Already home, a new move would only stand still for its whole length.
    if (!_tween.IsPlaying() && transform()->position() != _defaultPosition) {
        _tween = Engine::Tweens::Move(transform(), _defaultPosition, ReturnSeconds);
    }
    // Zero limits lock the hinges from the first frame that does not follow, so they are stiff
    // during the way home as well.
    SetLimits(0);
}

void FollowPositionBehaviour::SetLimits(float degrees) {
    for (const Engine::Ref<Engine::HingeJoint2D>& joint : joints) {
        // Update calls this each frame, so the limits are written only when they differ.
        if (joint && joint->limits() != Engine::JointAngleLimits2D{-degrees, degrees}) {
            joint->limits({-degrees, degrees});
        }
    }
}

} // namespace Kelmaro
