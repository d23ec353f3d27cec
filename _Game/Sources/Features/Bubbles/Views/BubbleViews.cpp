/*
 * Links bubble scene objects with their entities in both directions. When an entity is created,
 * the small components write their authored settings onto it, while the behaviours register as
 * listeners and put their objects into a starting look. After that the pictures change through the
 * callbacks for a hit, for armour gained or lost, and for the reset mark. The object references
 * are checked before use, so a prefab may leave them empty.
 */
#include "_Game/Sources/Features/Bubbles/Views/BubbleViews.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"
#include "_Game/Sources/Features/Bubbles/Components/BubbleComponents.h"
#include "_Game/Sources/Features/Bubbles/Config/BubblesConfig.h"
#include "_Game/Sources/Features/Interactables/Components/InteractableComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/ContextsExtensions.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

namespace Kelmaro {

void AddBubbleComponent::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("bubbleTypeConfig", bubbleTypeConfig).Tooltip("The kind of bubble the object is.");
}

void AddBubbleComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().AddBubble(bubbleTypeConfig);
}

void AddPossibleResetItemComponent::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("canReset", canReset).Tooltip("The bubble may be chosen as the one that resets the set.");
}

// Writes the flag in both cases, so a false setting also clears one that is already there.
void AddPossibleResetItemComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().isPossibleResetItem(canReset);
}

void BubbleBehaviour::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("bubbleFloating", bubbleFloating).Tooltip("The whole bubble as it floats.");
    fields.Add("bubbleBursted", bubbleBursted).Tooltip("The picture of the burst bubble.");
    fields.Add("bubbleSpawnCurve", bubbleSpawnCurve);
    fields.Add("bubbleHitCurve", bubbleHitCurve);
    fields.Add("bubbleSpawnTime", bubbleSpawnTime).AtLeast(0).Tooltip("Seconds that the bubble takes to grow in.");
    fields.Add("bubbleHitTime", bubbleHitTime).AtLeast(0).Tooltip("Seconds that the burst picture takes to show.");
}

void BubbleBehaviour::Awake() {
    // The search includes inactive children, so the animator is found even if its object is
    // switched off at this point.
    _animator = GetComponentInChildren<Engine::Animator>(Engine::Search::IncludeInactive);
}

// Sets every scale afresh, because a hit leaves the burst picture at full size and an object used
// again would start with it showing.
void BubbleBehaviour::OnEntityCreated(Contexts& contexts, GameObjectEntity& goe) {
    _contexts = &contexts;
    goe.Entity().AddHitListener(Engine::Ref<IHitListener>(this));
    // The zero scale has to come before the tween below, which grows the bubble from its current
    // scale to 1.
    transform()->localScale(Engine::Vector3(0.0f));
    if (bubbleFloating) {
        bubbleFloating->localScale(Engine::Vector3(1.0f));
    }
    if (bubbleBursted) {
        bubbleBursted->localScale(Engine::Vector3(0.0f));
    }
    Engine::Tweens::Scale(transform(), 1.0f, bubbleSpawnTime).SetEase(bubbleSpawnCurve);
    if (_animator) {
        _animator->enabled(true);
    }
}

void BubbleBehaviour::OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) {
    // Counterpart of the enabling in OnEntityCreated: the animator runs only while the object has
    // an entity.
    if (_animator) {
        _animator->enabled(false);
    }
}

void BubbleBehaviour::OnHit(GameEntity entity) {
    // A copy made by a gate is still inside it, and shows its burst at once rather than bursting in view.
    if (_contexts != nullptr && entity.hasSpawnParent()) {
        const GameEntity parent = GetEntityWithId(_contexts->game(), entity.spawnParent().entityID);
        // The parent is looked up by id and may be gone by now, so it is checked for being enabled
        // before its gate component is asked for.
        if (parent.isEnabled() && parent.hasGateMultiplier()) {
            if (bubbleFloating) {
                bubbleFloating->localScale(Engine::Vector3(0.0f));
            }
            if (bubbleBursted) {
                bubbleBursted->localScale(Engine::Vector3(1.0f));
            }
            // Leaves before the animator trigger and the delayed tween, as both pictures already
            // have their final scales. A bubble without a gate as parent falls through to the
            // animated burst.
            return;
        }
    }
    if (_animator) {
        _animator->SetTrigger(Engine::Animator::StringToHash("Burst"));
    }
    if (bubbleBursted) {
        // The delay adds to the tween's length: with a bubbleHitTime of 0.3 the picture reaches
        // full size 0.4 seconds after the hit.
        Engine::Tweens::Scale(bubbleBursted, 1.0f, bubbleHitTime).SetEase(bubbleHitCurve).SetDelay(0.1f);
    }
}

void ArmorBehaviour::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("armorView", armorView).Tooltip("Shown while the bubble is armoured.");
    fields.Add("shakeView", shakeView).Tooltip("Shaken when the armour breaks.");
}

void ArmorBehaviour::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    const GameEntity entity = goe.Entity();
    entity.AddBubbleArmorListener(Engine::Ref<IBubbleArmorListener>(this));
    entity.AddBubbleArmorRemovedListener(Engine::Ref<IBubbleArmorRemovedListener>(this));
    // The listeners report later changes only, so armour the entity already has must be read here
    // for the view to start out right.
    if (armorView) {
        armorView->SetActive(entity.isBubbleArmor());
    }
}

void ArmorBehaviour::OnBubbleArmor(GameEntity /*entity*/) {
    if (armorView) {
        armorView->SetActive(true);
    }
}

// The shake is on a separate object from the armour view, which is already hidden when it starts.
// It lasts 0.75 seconds and fades out.
void ArmorBehaviour::OnBubbleArmorRemoved(GameEntity /*entity*/) {
    if (armorView) {
        armorView->SetActive(false);
    }
    if (shakeView) {
        Engine::Tweens::ShakePosition(shakeView->transform(), Engine::Vector3(0.1f), 0.75f,
                                      {.vibrato = 10, .randomness = 90, .fadeOut = true});
    }
}

void ResetItemBehaviour::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("resetView", resetView).Tooltip("Shown on the bubble that resets the set.");
    fields.Add("disableOnReset", disableOnReset).Tooltip("Hidden on the bubble that resets the set.");
}

// Both objects go back to the unmarked look first, since this class has no callback for the mark
// being taken away and an object used again could still show it.
void ResetItemBehaviour::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    if (resetView) {
        resetView->SetActive(false);
    }
    if (disableOnReset) {
        disableOnReset->SetActive(true);
    }
    const GameEntity entity = goe.Entity();
    entity.AddResetItemListener(Engine::Ref<IResetItemListener>(this));
    // The mark may have been set before this listener was added. Calling the handler directly
    // gives such a bubble the same look as one chosen later.
    if (entity.isResetItem()) {
        OnResetItem(entity);
    }
}

void ResetItemBehaviour::OnResetItem(GameEntity /*entity*/) {
    if (resetView) {
        resetView->SetActive(true);
    }
    if (disableOnReset) {
        disableOnReset->SetActive(false);
    }
}

} // namespace Kelmaro
