/*
 * Connects the objects of a character to its entity: OnEntityCreated hands each view the entity,
 * and all but AddHealthComponent, which writes the starting values, register there as listeners.
 * From then on changes arrive through callbacks such as OnHealth, OnArmor or OnKilled.
 * EnemyHealthBar also writes back: it consumes the player's revive flag and announces the health
 * again. EnemyEffectsView borrows its icons from the pool and must return them before it rebuilds
 * the row and when its entity ends.
 */
#include "_Game/Sources/Features/Health/Views/CharacterHealthViews.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/Enemies/Config/EnemyConfig.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Features/StatusEffects/Config/StatusEffectConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <algorithm>

namespace Kelmaro {

namespace {

// An empty whole counts as an empty bar, which keeps a division by zero out of the fill; 3 of 4
// gives 0.75.
float Fraction(int part, int whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

void AddHealthComponent::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("health", health).Above(0).Tooltip("Starting and greatest health of the character.");
}

void AddHealthComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    // Both components take the same number, which is what makes the character start at full
    // health.
    goe.Entity().ReplaceHealth(health);
    goe.Entity().ReplaceMaxHealth(health);
}

void ArmorLabel::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("healthText", healthText).Required();
}

void ArmorLabel::OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) {
    _contexts = &contexts;
    const GameEntity entity = goe.Entity();
    entity.AddArmorListener(Engine::Ref<IArmorListener>(this));
    // The entity may have its armour already when the view joins it, so the label is drawn once
    // here without waiting for a change.
    const int armor = entity.hasArmor() ? entity.armor().value : 0;
    gameObject()->SetActive(armor != 0);
    if (armor != 0 && healthText) {
        healthText->text(std::to_string(armor));
    }
}

void ArmorLabel::OnArmor(GameEntity /*entity*/, int value) {
    gameObject()->SetActive(value != 0);
    if (healthText) {
        healthText->text(std::to_string(value));
    }
}

void DisableOnDead::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    // An earlier death may have left this object hidden, and a reused character has to start
    // visible.
    gameObject()->SetActive(true);
    goe.Entity().AddKilledListener(Engine::Ref<IKilledListener>(this));
}

void DisableOnDead::OnKilled(GameEntity /*entity*/) {
    gameObject()->SetActive(false);
}

void EnableOnRevive::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    gameObject()->SetActive(true);
    goe.Entity().AddReviveListener(Engine::Ref<IReviveListener>(this));
}

void EnableOnRevive::OnRevive(GameEntity /*entity*/) {
    gameObject()->SetActive(true);
}

void HealthBlinkBehaviour::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("blinkColor", blinkColor);
}

void HealthBlinkBehaviour::OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) {
    _contexts = &contexts;
    // Inactive children are included, so renderers that happen to be hidden at this moment are not
    // missed.
    _skinnedRenderers = GetComponentsInChildren<Engine::SpriteRenderer>(Engine::Search::IncludeInactive);
    _meshRenderers = GetComponentsInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive);
    goe.Entity().AddHealthListener(Engine::Ref<IHealthListener>(this));
}

void EnemyHealthBar::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("healthBar", healthBar).Required();
    fields.Add("temporaryDamageBar", temporaryDamageBar).Required().Tooltip("Trails the main bar after a hit.");
    fields.Add("healthText", healthText).Required();
    fields.Add("gradient", gradient).Tooltip("The main bar's colour over its fill, from empty to full.");
    fields.Add("unitRenderer", unitRenderer);
}

void EnemyHealthBar::OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) {
    _contexts = &contexts;
    const GameEntity entity = goe.Entity();
    entity.AddHealthListener(Engine::Ref<IHealthListener>(this));
    entity.AddAnyMaxHealthListener(Engine::Ref<IAnyMaxHealthListener>(this));
    entity.AddReviveListener(Engine::Ref<IReviveListener>(this));
    // A full bar, 1 of 1, stands in until the first health change brings the real numbers.
    SetBars(1, 1, 0);
}

void EnemyHealthBar::OnHealth(GameEntity entity, int value) {
    // Without a maximum the current health serves as the whole, so any health above 0 shows a full
    // bar.
    SetBars(value, entity.hasMaxHealth() ? entity.maxHealth().value : value, 0);
}

void EnemyHealthBar::OnAnyMaxHealth(GameEntity /*entity*/, int /*value*/) {
    // A punch still running is ended first, so that two of them never drive the scale of the text
    // together.
    if (_tween.IsPlaying()) {
        _tween.Kill(true);
    }
    if (healthText) {
        _tween = Engine::Tweens::PunchScale(healthText->transform(), Engine::Vector3{1.1f}, 0.75f, {0, 0});
    }
}

// The revive writes the full health in place, which no health event announces; the bar on the player redraws from
// it and then announces the health again, so that every other view of it, on the screen too, shows it as well.
void EnemyHealthBar::OnRevive(GameEntity entity) {
    if (!entity.isPlayer()) {
        return;
    }
    // The flag is taken off once it has been seen, which makes it a one-time signal and not a
    // lasting state.
    entity.isRevive(false);
    const int health = entity.hasHealth() ? entity.health().value : 0;
    SetBars(health, entity.hasMaxHealth() ? entity.maxHealth().value : health, 0);
    if (entity.hasHealth()) {
        // The announcement comes back to this bar through OnHealth with the same numbers, which
        // does no more than draw it again and restart the trail.
        entity.ReplaceHealth(health);
    }
}

// Health 6 of 10 with the trail at 0.9 sets the main bar to 0.6 at once and lets the trail run
// from 0.9 to 0.6. A temporaryDamage of 2 would put the main bar at 0.4 while the trail still
// stops at 0.6; the callers here pass 0.
void EnemyHealthBar::SetBars(int health, int maxHealth, int temporaryDamage) {
    if (!healthBar || !temporaryDamageBar) {
        return;
    }
    // The trail starts from where it stands now, so a second hit during its run continues the
    // movement without a jump.
    const float from = temporaryDamageBar->fillAmount;
    healthBar->fillAmount = std::clamp(Fraction(health - temporaryDamage, maxHealth), 0.0f, 1.0f);
    healthBar->color = gradient.Evaluate(healthBar->fillAmount);
    if (healthText) {
        healthText->text(std::to_string(health));
    }
    const float to = std::clamp(Fraction(health, maxHealth), 0.0f, 1.0f);
    const Engine::Ref<Engine::Image> trail = temporaryDamageBar;
    // The previous run has to end first, or two tweens would write the same fill. The callback
    // holds the image itself and does not go through this view.
    Engine::Tweens::Kill(trail);
    Engine::Tweens::Value(trail, from, to, TrailSeconds, [trail](float value) { trail->fillAmount = value; });
}

void EnemyEffectsView::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("iconSpacing", iconSpacing).AtLeast(0);
}

void EnemyEffectsView::OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) {
    _contexts = &contexts;
    _entity = goe.Entity();
    _entity.AddAnyStatusEffectsListener(Engine::Ref<IAnyStatusEffectsListener>(this));
}

// A pooled enemy comes back with a new entity, so its icons go with the old one.
void EnemyEffectsView::OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) {
    ReleaseIcons();
    _entity = {};
}

void EnemyEffectsView::OnAnyStatusEffects(GameEntity entity, const std::vector<StatusEffect>& value) {
    // This listener hears of effects on any entity, so changes on other characters are dropped
    // here.
    if (entity != _entity) {
        return;
    }
    ReleaseIcons();
    std::vector<const StatusEffectConfig*> shown;
    for (const StatusEffect& effect : value) {
        const StatusEffectConfig* config = effect.config.get();
        // Effects are told apart by their config: three effects of which two share one give two
        // icons. Those without a config count as one kind, whose icon keeps its sprite as it is.
        if (std::ranges::find(shown, config) != shown.end()) {
            continue;
        }
        shown.push_back(config);
        const Engine::Ref<Engine::GameObject> icon = _poolService->Create(_enemyConfig->EffectIconTemplate);
        icon->transform()->SetParent(transform(), Engine::Keep::LocalPlacement);
        if (config != nullptr && config->icon) {
            // The icon template may be built on a UI image or on a sprite renderer; the image is
            // tried first.
            if (const Engine::Ref<Engine::Image> image = icon->GetComponentInChildren<Engine::Image>()) {
                image->sprite = config->icon;
            } else if (const Engine::Ref<Engine::SpriteRenderer> sprite =
                           icon->GetComponentInChildren<Engine::SpriteRenderer>()) {
                sprite->sprite = config->icon;
            }
        }
        _currentIcons.push_back(icon);
    }
    // Three icons at a spacing of 0.4 start at -0.4 and stand at -0.4, 0 and 0.4; a single one
    // stands at 0. The count becomes a float before 1 is taken off, because an unsigned 0 would
    // wrap round.
    const float first = -0.5f * iconSpacing * (static_cast<float>(_currentIcons.size()) - 1.0f);
    for (size_t i = 0; i < _currentIcons.size(); ++i) {
        _currentIcons[i]->transform()->localPosition({first + iconSpacing * static_cast<float>(i), 0, 0});
    }
}

void EnemyEffectsView::ReleaseIcons() {
    for (const Engine::Ref<Engine::GameObject>& icon : _currentIcons) {
        if (icon) {
            _poolService->Destroy(icon);
        }
    }
    _currentIcons.clear();
}

} // namespace Kelmaro
