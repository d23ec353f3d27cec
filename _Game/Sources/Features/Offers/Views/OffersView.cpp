/*
 * Keeps the offer panels in line with the Meta context. Init registers one entity for both offer
 * and game result events; a new offer switches the panels, while the result switches the whole
 * object. OnDestroy destroys that entity, which ends both registrations with the view.
 */
#include "_Game/Sources/Features/Offers/Views/OffersView.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

void OffersView::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("shopOffer", shopOffer);
    fields.Add("noAdsOffer", noAdsOffer);
    fields.Add("presentOffer", presentOffer);
    fields.Add("noOffer", noOffer);
    fields.Add("chestRoom", chestRoom);
}

void OffersView::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyOfferListener(Engine::Ref<IAnyOfferListener>(this));
    _listener.AddAnyGameResultListener(Engine::Ref<IAnyGameResultListener>(this));
    // Puts the panels into the None state, whatever the scene had active.
    Show(OfferType::None);
}

void OffersView::OnAnyOffer(MetaEntity /*entity*/, const OfferType& value, int /*queueIdx*/) {
    Show(value);
}

void OffersView::OnAnyGameResult(MetaEntity /*entity*/, const GameResult& value) {
    gameObject()->SetActive(value == GameResult::Success);
}

// Each panel is compared with the offer on its own, so a type without an entry, such as
// DefenderShop, hides them all, noOffer included.
void OffersView::Show(OfferType offer) const {
    const std::pair<const Engine::Ref<Engine::GameObject>*, OfferType> panels[] = {
        {&shopOffer, OfferType::Shop}, {&noAdsOffer, OfferType::NoAds},    {&presentOffer, OfferType::Present},
        {&noOffer, OfferType::None},   {&chestRoom, OfferType::ChestRoom},
    };
    for (const auto& [panel, shows] : panels) {
        if (*panel) {
            (*panel)->SetActive(offer == shows);
        }
    }
}

void OffersView::OnDestroy() {
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

} // namespace Kelmaro
