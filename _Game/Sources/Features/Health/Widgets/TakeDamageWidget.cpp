/*
 * Shows damage requests as a white flash on a sprite. The widget listens through its own object's
 * entity, sets the sprite's alpha when a request comes, and lowers it in Update. The sprite's
 * colour is the flash's whole state, with no timer beside it.
 */
#include "_Game/Sources/Features/Health/Widgets/TakeDamageWidget.h"

#include "Engine/Core/Time.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

namespace Kelmaro {

void TakeDamageWidget::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("takeDamageRenderer", takeDamageRenderer);
    fields.Add("damageAlpha", damageAlpha).Range(0, 1).Tooltip("The flash's alpha at a damage request.");
    fields.Add("damageFalloutSpeed", damageFalloutSpeed).AtLeast(0).Tooltip("Alpha lost per second.");
}

void TakeDamageWidget::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    goe.Entity().AddAnyDealDamageRequestListener(Engine::Ref<IAnyDealDamageRequestListener>(this));
}

// Sets the alpha instead of adding to it, so a request during a fade starts the flash over at the
// same strength.
void TakeDamageWidget::OnAnyDealDamageRequest(GameEntity /*entity*/, GameEntity /*target*/, int /*amount*/) {
    if (takeDamageRenderer) {
        takeDamageRenderer->color = Engine::Color{1.0f, 1.0f, 1.0f, damageAlpha};
    }
}

// With damageAlpha 0.5 and damageFalloutSpeed 2, a flash is gone after 0.25 seconds. The colour is
// written as white each frame, so a tint set elsewhere on this renderer does not last.
void TakeDamageWidget::Update() {
    if (!takeDamageRenderer) {
        return;
    }
    // No lower bound: a renderer that is fully clear draws nothing however far below 0 its alpha goes.
    const float alpha = takeDamageRenderer->color.a - damageFalloutSpeed * Engine::Time::deltaTime();
    takeDamageRenderer->color = Engine::Color{1.0f, 1.0f, 1.0f, alpha};
}

} // namespace Kelmaro
