/*
 * Plays the arrival and the death of an enemy whose object is reused through a pool. On arrival
 * EnemySpawnBehaviour hides the body, waits, then reveals it together with a puff of smoke. On
 * death EnemyDeathBehavior hides the body, starts the smoke and the rising ghost, and later
 * returns the whole object to the pool. Everything delayed is held in a tween handle, and these
 * handles are killed before a restart, so that a timer from an earlier use cannot disturb the next
 * one.
 */
#include "_Game/Sources/Features/Health/Views/EnemyLifeViews.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <algorithm>

namespace Kelmaro {

namespace {

const Engine::Animator::ParameterId Death("Death");

// Position and scale are reset along with the visibility, so that no offset or stretch from an
// earlier life shows on the reused body.
void ShowAtRest(const Engine::Ref<Engine::GameObject>& body, bool visible) {
    if (!body) {
        return;
    }
    body->SetActive(visible);
    body->transform()->localPosition({});
    body->transform()->localScale(Engine::Vector3{1});
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}

} // namespace

void EnemySpawnAnimationWidget::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("smoke", smoke).Required();
    fields.Add("animationDuration", animationDuration).AtLeast(0);
}

void EnemySpawnAnimationWidget::Start() {
    // Play may have come before Start; a pending hide shows that, and the smoke must then stay
    // visible.
    if (!_hide.IsPlaying()) {
        SetActive(smoke->gameObject(), false);
    }
}

void EnemySpawnAnimationWidget::Play() {
    smoke->gameObject()->SetActive(true);
    smoke->SetTrigger(Death);
    // Without this the timer of an earlier Play would cut the new smoke short: with a duration of
    // 1, a second Play at 0.6 would lose its smoke after 0.4.
    _hide.Kill();
    _hide = Engine::Tweens::DelayedCall(this, animationDuration, [this] { smoke->gameObject()->SetActive(false); });
}

void EnemySpawnBehaviour::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("character", character).Required().Tooltip("The visible body.");
    fields.Add("shadow", shadow);
    fields.Add("spawnAnimation", spawnAnimation).Required();
}

// The views may stand on a child of the character, whose animator is then on the character itself.
void EnemySpawnBehaviour::Awake() {
    _animator = GetComponentInParent<Engine::Animator>();
}

void EnemySpawnBehaviour::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) {
    // Awake may have found no animator above this object, so the search is repeated for each new
    // entity until one turns up.
    if (!_animator) {
        _animator = GetComponentInParent<Engine::Animator>();
    }
    ShowAtRest(character, false);
    // The animator stays off while the body is hidden; Reveal switches it on again.
    if (_animator) {
        _animator->enabled(false);
    }
    _reveal.Kill();
    _reveal = Engine::Tweens::DelayedCall(this, SpawnDelay, [this] { Reveal(); });
}

// A reveal still pending belongs to the entity that ended, not to the next one that the pool hands out.
void EnemySpawnBehaviour::OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) {
    _reveal.Kill();
}

void EnemySpawnBehaviour::Reveal() {
    if (_animator) {
        _animator->enabled(true);
    }
    ShowAtRest(character, true);
    SetActive(shadow, true);
    if (spawnAnimation) {
        spawnAnimation->Play();
    }
}

void EnemyDeathAnimationWidget::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("smoke", smoke).Required();
    fields.Add("ghost", ghost).Required();
    fields.Add("ghostRenderers", ghostRenderers);
    fields.Add("animationDuration", animationDuration).AtLeast(0);
    fields.Add("ghostFlyHeight", ghostFlyHeight).Tooltip("Local height that the ghost rises to.");
    fields.Add("ghostStartY", ghostStartY).Tooltip("Local height that the ghost starts from.");
}

void EnemyDeathAnimationWidget::Start() {
    // A rise already under way means that Play came first, and a reset now would wipe out the
    // running animation.
    if (!_rise.IsPlaying()) {
        Reset();
    }
}

// Ends the rise before putting things back, since a live tween would go on moving and fading the
// ghost. White also restores the opacity that the fade took away.
void EnemyDeathAnimationWidget::Reset() {
    _rise.Kill();
    SetActive(smoke->gameObject(), false);
    SetActive(ghost, false);
    for (const Engine::Ref<Engine::SpriteRenderer>& renderer : ghostRenderers) {
        if (renderer) {
            renderer->color = Engine::Color::White();
        }
    }
    ghost->transform()->localPosition(Engine::Vector3{0, ghostStartY, 0});
}

// Here t falls from 1 to 0 and serves as both height and opacity. With a start of 0 and a fly
// height of 2, t = 1 is an opaque ghost at 0, t = 0.5 a half faded one at 1, and t = 0 an
// invisible one at 2.
void EnemyDeathAnimationWidget::PlaceGhost(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    ghost->transform()->localPosition(Engine::Vector3{0, ghostFlyHeight + (ghostStartY - ghostFlyHeight) * t, 0});
    for (const Engine::Ref<Engine::SpriteRenderer>& renderer : ghostRenderers) {
        if (renderer) {
            renderer->color = Engine::Color{1, 1, 1, t};
        }
    }
}

void EnemyDeathAnimationWidget::Play() {
    // A reset left over from an earlier Play would hide the new ghost in the middle of its rise.
    _reset.Kill();
    _rise.Kill();
    smoke->gameObject()->SetActive(true);
    ghost->SetActive(true);
    smoke->SetTrigger(Death);
    _rise = Engine::Tweens::Value(this, 1, 0, animationDuration, [this](float t) {
                PlaceGhost(t);
            }).SetEase(Engine::Ease::InSine);
    // The cleanup is timed with the same duration as the rise, so it comes when the ghost has
    // faded out.
    _reset = Engine::Tweens::DelayedCall(this, animationDuration, [this] { Reset(); });
}

void EnemyDeathBehavior::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("character", character).Required().Tooltip("The visible body.");
    fields.Add("shadow", shadow);
    fields.Add("deathAnimation", deathAnimation).Required();
}

void EnemyDeathBehavior::Awake() {
    _animator = GetComponentInParent<Engine::Animator>();
}

void EnemyDeathBehavior::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    if (!_animator) {
        _animator = GetComponentInParent<Engine::Animator>();
    }
    // The whole character goes back to the pool, not the child that this view may stand on, so its
    // object is remembered here.
    _character = goe.gameObject();
    // EnemySpawnBehaviour hides the body and stops the animator in its own OnEntityCreated. Where
    // both work on the same body, the one called last decides what is seen until the reveal.
    ShowAtRest(character, true);
    if (_animator) {
        _animator->enabled(true);
    }
    goe.Entity().AddKilledListener(Engine::Ref<IKilledListener>(this));
}

// Whoever takes the object back first, the release that is still pending must not reach the enemy that the pool
// hands out next on the same object.
void EnemyDeathBehavior::OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) {
    _release.Kill();
}

void EnemyDeathBehavior::OnKilled(GameEntity /*entity*/) {
    if (_animator) {
        _animator->enabled(false);
    }
    // Only the body and the shadow disappear now; the object itself stays in use so that the death
    // animation can play.
    ShowAtRest(character, false);
    SetActive(shadow, false);
    if (deathAnimation) {
        deathAnimation->Play();
    }
    // Killing the earlier timer keeps a single release pending. ReleaseDelay has to cover the
    // death animation, or the object goes back to the pool while the ghost is still rising.
    _release.Kill();
    _release = Engine::Tweens::DelayedCall(this, ReleaseDelay, [this] { _objectPoolService->Destroy(_character); });
}

} // namespace Kelmaro
