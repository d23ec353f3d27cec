/*
 * Shows damage, critical hits, misses and healing as short floating texts. A subclass hears an
 * event, checks whether it applies to its own entity and calls Pop, which has ShowPopup take a
 * copy of the hidden template from the pool and then writes, colours and moves that copy. Each
 * OnEntityCreated override calls the base first, because the base sets the entity on which the
 * listener is then added. The end of the fade hands the copy back to the pool.
 */
#include "_Game/Sources/Features/Combat/Views/TextPopups.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Text/TextRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"

#include <algorithm>

namespace Kelmaro {

void TextPopup::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("fadeCurve", fadeCurve).Tooltip("Opacity over the popup's life, from 0 to 1.");
    fields.Add("moveCurve", moveCurve).Tooltip("Share of the rise over the popup's life, from 0 to 1.");
    fields.Add("scaleCurve", scaleCurve).Tooltip("Share of the full size over the popup's life, from 0 to 1.");
    fields.Add("animationTime", animationTime).Above(0);
    fields.Add("animationDistance", animationDistance);
}

void TextPopup::OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) {
    _contexts = &contexts;
    _myEntity = goe.Entity();
    _text = GetComponentInChildren<Engine::TextRenderer>(Engine::Search::IncludeInactive);
    if (!_text) {
        return;
    }
    // The template stays invisible; only its copies are seen.
    _text->color.a = 0;
    Engine::Tweens::Rewind(_text->transform());
    Engine::Tweens::Rewind(_text);
    // The starting pose is recorded once, after the rewinds, so a later call cannot take a changed
    // pose as the start.
    if (!_initialized) {
        _startLocalPos = _text->transform()->localPosition();
        _startLocalScale = _text->transform()->localScale();
        _initialized = true;
    }
}

// The parity picks the side and the remainder by three the width. Counts 0 to 5 give 0, -16.7,
// 33.3, 0, 16.7 and -33.3 degrees, and then the pattern repeats.
float TextPopup::FanAngle(int hitCount) {
    const float side = hitCount % 2 == 0 ? 50.0f : -50.0f;
    return side * std::clamp(static_cast<float>(hitCount % 3) / 3.0f, 0.0f, 1.0f);
}

void TextPopup::ShowPopup(GameEntity /*target*/) {
    const Engine::Ref<Engine::Transform> source = _text->transform();
    _pooledObject = _poolService->Create(_text->gameObject(), source->position(), source->rotation());
    const Engine::Ref<Engine::Transform> copy = _pooledObject->transform();
    const Engine::Ref<Engine::TextRenderer> copyText = _pooledObject->RequireComponent<Engine::TextRenderer>();
    // A copy from the pool may still carry tweens from its last use, so these are rewound before
    // its pose and opacity are set.
    Engine::Tweens::Rewind(copy);
    Engine::Tweens::Rewind(copyText);
    copy->SetParent(transform(), Engine::Keep::WorldPlacement);
    copy->localPosition(_startLocalPos);
    copy->localScale(_startLocalScale);
    copyText->color.a = 0;

    // The member is overwritten by the next popup, so the callback holds its own reference and
    // returns the right copy when several are in the air.
    const Engine::Ref<Engine::GameObject> pooled = _pooledObject;
    Engine::Tweens::Fade(copyText, 1, animationTime)
        .SetEase(fadeCurve)
        .OnComplete([this, pooled] { _poolService->Destroy(pooled); })
        .SetOwner(this);
    Engine::Tweens::Scale(copy, _startLocalScale, animationTime).From(Engine::Vector3{0}).SetEase(scaleCurve);
}

void TextPopup::Pop(GameEntity target, const std::string& text, std::optional<Engine::Color> color) {
    if (!_text) {
        return;
    }
    ShowPopup(target);
    const Engine::Ref<Engine::TextRenderer> copyText = _pooledObject->RequireComponent<Engine::TextRenderer>();
    if (color) {
        // The fade has already been started, so the copy's opacity is kept and only the colour
        // itself changes.
        copyText->color = color->WithAlpha(copyText->color.a);
    }
    copyText->text = text;
    // The count is read before it grows, so the first popup goes straight up.
    const float angle = FanAngle(_hitCount);
    ++_hitCount;
    const Engine::Vector3 direction = Engine::RotationZ(angle) * Engine::Up;
    Engine::Tweens::LocalMove(_pooledObject->transform(), direction * animationDistance, animationTime)
        .SetEase(moveCurve);
}

void DamagePopup::OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) {
    TextPopup::OnEntityCreated(contexts, goe);
    _myEntity.AddAnyDealDamageRequestListener(Engine::Ref<IAnyDealDamageRequestListener>(this));
}

void DamagePopup::OnAnyDealDamageRequest(GameEntity /*entity*/, GameEntity target, int amount) {
    if (IsMine(target)) {
        Pop(target, std::to_string(amount), Engine::Color::Red());
    }
}

void CriticalHitPopup::OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) {
    TextPopup::OnEntityCreated(contexts, goe);
    _myEntity.AddAnyCriticalHitRequestListener(Engine::Ref<IAnyCriticalHitRequestListener>(this));
}

void CriticalHitPopup::OnAnyCriticalHitRequest(GameEntity /*entity*/, GameEntity target) {
    if (IsMine(target)) {
        Pop(target, "CRITICAL HIT!", Engine::Color::White());
    }
}

void DodgePopup::OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) {
    TextPopup::OnEntityCreated(contexts, goe);
    _myEntity.AddAnyMissedAttackListener(Engine::Ref<IAnyMissedAttackListener>(this));
}

// Whoever missed, the dodge is the player's, so only the player's popup shows it.
void DodgePopup::OnAnyMissedAttack(GameEntity /*entity*/) {
    if (_myEntity.isPlayer()) {
        Pop(_myEntity, "MISS", Engine::Color::White());
    }
}

void HealPopup::OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) {
    TextPopup::OnEntityCreated(contexts, goe);
    _myEntity.AddAnyPlayerListener(Engine::Ref<IAnyPlayerListener>(this));
    _myEntity.AddAnyHealthListener(Engine::Ref<IAnyHealthListener>(this));
    _knowsHealth = _myEntity.hasHealth();
    // An entity that already has health gives the mark at once, so its first rise is shown as a
    // heal.
    if (_knowsHealth) {
        lastHealth = _myEntity.health().value;
    }
}

void HealPopup::OnAnyPlayer(GameEntity entity) {
    if (entity.hasHealth()) {
        lastHealth = entity.health().value;
        _knowsHealth = true;
    }
}

// Rising from 40 to 55 pops 15; falling to 30 pops nothing but becomes the new mark, so a rise to
// 35 then pops 5. A first value with no mark before it is only stored.
void HealPopup::OnAnyHealth(GameEntity entity, int value) {
    if (!IsMine(entity)) {
        return;
    }
    if (_knowsHealth && value > lastHealth) {
        Pop(entity, std::to_string(value - lastHealth), std::nullopt);
    }
    lastHealth = value;
    _knowsHealth = true;
}

} // namespace Kelmaro
