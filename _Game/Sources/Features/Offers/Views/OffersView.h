/*
 * Declares a view driven by two independent events: the offer decides which panel is active, and
 * the game result whether the view's own object is. A panel is therefore seen only when both allow
 * it.
 */
#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/GameState/Components/GameResult.h"
#include "_Game/Sources/Features/Offers/Components/OfferType.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameResultListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyOfferListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Kelmaro {

/// Shows the panel of the stored offer on the end screen of a won level, and nothing after a lost one.
class OffersView final : public Engine::Behaviour, public IAnyOfferListener, public IAnyGameResultListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void OnAnyOffer(MetaEntity entity, const OfferType& value, int queueIdx) override;
    void OnAnyGameResult(MetaEntity entity, const GameResult& value) override;

    // Any of the five panels may be left unassigned; Show passes over it.
    Engine::Ref<Engine::GameObject> shopOffer;
    Engine::Ref<Engine::GameObject> noAdsOffer;
    Engine::Ref<Engine::GameObject> presentOffer;
    // Active for OfferType::None, so a won level without an offer has a panel too.
    Engine::Ref<Engine::GameObject> noOffer;
    Engine::Ref<Engine::GameObject> chestRoom;

private:
    void Show(OfferType offer) const;
    void OnDestroy() override;

    // The entity in the Meta context that carries both registrations.
    MetaEntity _listener;
    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
