/*
 * Plays a coin flight on a click when the run holds soft currency. It only reads the run's
 * resources and changes none of them.
 */
#include "_Game/Sources/Features/Menu/MoveParticlesByMagnetButton.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Ui/Button.h"
#include "_Game/Sources/Features/Board/Views/MoveParticlesByMagnet.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

void MoveParticlesByMagnetButton::Describe(Engine::Fields& fields) {
    fields.Add("particles", particles).Tooltip("The coin flight that a click plays.");
}

void MoveParticlesByMagnetButton::Awake() {
    RequireComponent<Engine::Button>()->onClick.Add(this, &MoveParticlesByMagnetButton::OnClick);
}

void MoveParticlesByMagnetButton::OnClick() {
    MetaContext& meta = _contexts->meta();
    // The resources are read only once they exist; before that, or with no particles assigned, a
    // click does nothing.
    if (!particles || !meta.hasRoundResources()) {
        return;
    }
    const auto& values = meta.roundResources().values;
    const auto coins = values.find(ResourceType::SoftCurrency);
    // A missing entry counts like 0. Holding 1 coin or 500 starts the same FlightCount.
    if (coins != values.end() && coins->second > 0) {
        particles->PlayAndMove({}, {}, FlightCount);
    }
}

} // namespace Kelmaro
