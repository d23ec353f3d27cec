/*
 * Handles a shuriken entering a bubble's trigger, with armour, the reset bubble and ordinary
 * bubbles each taking their own way out. The first contact with an armoured bubble costs it only
 * the armour. Any other contact marks the bubble as hit, and from then on the filter in the header
 * rejects it, so one bubble is not hit twice. An ordinary bubble then goes to BurstBubble, which
 * turns it into a loose falling body.
 */
#include "_Game/Sources/Features/Bubbles/Systems/ShurikenTriggerBubbleSystem.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Features/Bubbles/Components/BubbleComponents.h"
#include "_Game/Sources/Features/Bubbles/Config/BubblesConfig.h"
#include "_Game/Sources/Features/Haptic/Services/IHapticFeedbackService.h"
#include "_Game/Sources/Features/Interactables/Components/InteractableComponents.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_KelmaroCommon/Scripts/Extensions/NWObjectExtensions.h"

namespace Kelmaro {

ShurikenTriggerBubbleSystem::ShurikenTriggerBubbleSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

void ShurikenTriggerBubbleSystem::Execute(InputEntity /*contact*/, GameEntity shuriken, GameEntity bubble) {
    // Armour absorbs the whole contact: no hit mark, haptic or sound. Since the system listens for
    // Enter only, the bubble can be hit by a later entry, not by this same pass.
    if (bubble.isBubbleArmor()) {
        bubble.isBubbleArmor(false);
        return;
    }
    bubble.isHit(true);
    _hapticFeedbackService->Haptic(HapticFeedbackType::LightImpact);
    if (bubble.isResetItem()) {
        // A nudge onward, so that the shuriken is not caught by the set that is made again around it.
        if (shuriken.hasRigidbody2D() && shuriken.hasTransform()) {
            const Engine::Vector2 velocity = shuriken.rigidbody2D().value->velocity();
            const float speed = glm::length(velocity);
            // Dividing by a speed near zero would give a useless direction, so a resting shuriken
            // is not moved. The step is 0.1 long at any speed: velocity (3, 4) has speed 5 and
            // gives (0.06, 0.08).
            if (speed > 0.00001f) {
                const Engine::Ref<Engine::Transform> transform = shuriken.transform().instance;
                const Engine::Vector2 step = velocity / speed * 0.1f;
                transform->position(transform->position() + Engine::Vector3(step.x, step.y, 0.0f));
            }
        }
        return;
    }
    BurstBubble(bubble, _config->burstBubbleLayer);
    if (_config->hitBubblesClip) {
        _audioService->Play(_config->hitBubblesClip);
    }
}

void BurstBubble(GameEntity bubble, int burstLayer) {
    if (bubble.hasRigidbody2D()) {
        const Engine::Ref<Engine::Rigidbody2D> body = bubble.rigidbody2D().value;
        body->gravityScale(1.0f);
        // The fall starts from rest, whatever motion the bubble had before.
        body->velocity({});
    }
    if (!bubble.hasGameObject()) {
        return;
    }
    const Engine::Ref<Engine::GameObject> object = bubble.gameObject().instance;
    NWObjectExtensions::ChangeLayersRecursively(object, burstLayer);
    if (const Engine::Ref<Engine::Collider2D> collider = object->GetComponent<Engine::Collider2D>()) {
        collider->isTrigger(false);
    }
    // Keeping the world placement stops the bubble from jumping when it leaves its parent.
    object->transform()->SetParent(nullptr, Engine::Keep::WorldPlacement);
}

} // namespace Kelmaro
