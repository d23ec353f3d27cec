/*
 * Shows currency amounts on screen and links scene objects to entities. A view creates a meta
 * entity in Init, registers itself there as a listener and rewrites its text or key slots when the
 * amounts or the game state change. Some also draw the current amounts in Init, since these may
 * have been stored before the view subscribed. The entity must be destroyed with the view, or it
 * would go on pointing to a view that is gone.
 */
#include "_Game/Sources/Features/Resources/Views/ResourceViews.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/GameState/Views/ViewListeners.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/SceneObjects/GameObjectEntity.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <fmt/format.h>
#include <optional>

namespace Kelmaro {

namespace {

// Keeps a missing entry apart from an amount of zero, so that each view can choose between showing
// zero and leaving its text alone.
std::optional<int> EntryOf(const std::map<ResourceType, int>& values, ResourceType type) {
    const auto found = values.find(type);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace

void AddCoinsLabelComponent::Init() {
    // The entity publishes this object's transform as the place where coin flights end.
    _entity = _contexts->meta().CreateEntity();
    _entity.AddCoinsLabel(transform());
}

void AddCoinsLabelComponent::OnDestroy() {
    // The entity listens to nothing, but it holds the transform and so has to go along with the
    // object.
    DestroyListener(_entity);
}

void AddGameCurrencyLabelComponent::Init() {
    _entity = _contexts->meta().CreateEntity();
    _entity.AddGameCurrencyLabel(transform());
}

void AddGameCurrencyLabelComponent::OnDestroy() {
    DestroyListener(_entity);
}

void AddResourceComponent::Describe(Engine::Fields& fields) {
    fields.Add("resource", resource);
}

void AddResourceComponent::OnEntityCreated(Contexts& /*contexts*/, GameObjectEntity& goe) {
    // The amount set in the scene goes onto the entity, where the collecting systems find it
    // through the resource component.
    goe.Entity().AddResource(resource);
}

void AddResourceComponent::OnEntityDestroyed(Contexts& /*contexts*/, GameObjectEntity& /*goe*/) {}

void ResourceLabel::Describe(Engine::Fields& fields) {
    fields.Add("resourceType", resourceType);
    fields.Add("richText", richText).Tooltip("Has no effect.");
}

void ResourceLabel::Init() {
    // The label is fetched before the listener is added, because the handler writes to it without
    // a check.
    _label = RequireComponent<Engine::Text>();
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyStoredResourcesListener(Engine::Ref<IAnyStoredResourcesListener>(this));
    MetaContext& meta = _contexts->meta();
    if (meta.hasStoredResources()) {
        OnAnyStoredResources(meta.storedResourcesEntity(), meta.storedResources().values);
    }
}

void ResourceLabel::OnAnyStoredResources(MetaEntity /*entity*/, const std::map<ResourceType, int>& values) {
    // A currency without an entry is shown as 0.
    _label->text(fmt::format("{}", EntryOf(values, resourceType).value_or(0)));
}

void ResourceLabel::OnDestroy() {
    DestroyListener(_listener);
}

void KeySlotsView::Describe(Engine::Fields& fields) {
    fields.Add("keysOn", keysOn);
    fields.Add("keysOff", keysOff).Tooltip("At least as many as keysOn: one pair per key slot.");
}

// Each lit picture needs an unlit partner: three keysOn with two keysOff are refused, while three
// with four pass and the fourth is never touched by Draw.
void KeySlotsView::Validate() {
    if (keysOff.size() < keysOn.size()) {
        throw Engine::Error("expected at least as many \"keysOff\" as \"keysOn\" ({}), found {}", keysOn.size(),
                            keysOff.size());
    }
}

// Shows the first slots as lit and the rest as unlit. With three slots, 2 keys light slots 0 and
// 1; 5 keys light all three, and zero or fewer light none.
void KeySlotsView::Draw(int keys) {
    for (size_t i = 0; i < keysOn.size(); ++i) {
        // The index is cast to int to keep the comparison signed; a negative count turned into
        // size_t would light every slot.
        const bool lit = static_cast<int>(i) < keys;
        if (keysOn[i]) {
            keysOn[i]->SetActive(lit);
        }
        // An empty reference on either side is skipped, so a slot may have just one of its two
        // pictures.
        if (i < keysOff.size() && keysOff[i]) {
            keysOff[i]->SetActive(!lit);
        }
    }
}

int KeySlotsView::OwnedKeys() {
    MetaContext& meta = _contexts->meta();
    return meta.hasStoredResources() ? EntryOf(meta.storedResources().values, ResourceType::Key).value_or(0) : 0;
}

// Frees the listener that either key indicator creates in its own Init.
void KeySlotsView::OnDestroy() {
    DestroyListener(_listener);
}

void KeyIndicator::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyStoredResourcesListener(Engine::Ref<IAnyStoredResourcesListener>(this));
    // Before the amounts are loaded the slots keep their look from the scene; the first stored
    // amounts then draw them.
    if (_contexts->meta().hasStoredResources()) {
        Draw(OwnedKeys());
    }
}

void KeyIndicator::OnAnyStoredResources(MetaEntity /*entity*/, const std::map<ResourceType, int>& values) {
    Draw(EntryOf(values, ResourceType::Key).value_or(0));
}

void KeyRoundIndicator::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyRoundResourcesListener(Engine::Ref<IAnyRoundResourcesListener>(this));
    // Needs no check for stored amounts, as OwnedKeys gives 0 without them.
    Draw(OwnedKeys());
}

void KeyRoundIndicator::OnAnyRoundResources(MetaEntity /*entity*/, const std::map<ResourceType, int>& values) {
    // After a doubled reward the run holds no keys entry; the owned keys alone are shown then.
    Draw(OwnedKeys() + EntryOf(values, ResourceType::Key).value_or(0));
}

void RoundResourceLabel::Describe(Engine::Fields& fields) {
    fields.Add("resourceType", resourceType);
}

void RoundResourceLabel::Init() {
    _label = RequireComponent<Engine::Text>();
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyRoundResourcesListener(Engine::Ref<IAnyRoundResourcesListener>(this));
    MetaContext& meta = _contexts->meta();
    if (meta.hasRoundResources()) {
        OnAnyRoundResources(meta.roundResourcesEntity(), meta.roundResources().values);
    }
}

// Unlike ResourceLabel, this leaves the old text in place when the currency has no entry, so a run
// map that lacks it doesn't turn the label to 0.
void RoundResourceLabel::OnAnyRoundResources(MetaEntity /*entity*/, const std::map<ResourceType, int>& values) {
    if (const std::optional<int> amount = EntryOf(values, resourceType)) {
        _label->text(fmt::format("{}", *amount));
    }
}

void RoundResourceLabel::OnDestroy() {
    DestroyListener(_listener);
}

// Nothing is drawn here: the text from the scene stays until a result or a change of the run's
// resources arrives.
void RewardCoinsLabel::Init() {
    _label = RequireComponent<Engine::Text>();
    MetaContext& meta = _contexts->meta();
    _resultListener = meta.CreateEntity();
    _resultListener.AddAnyGameResultListener(Engine::Ref<IAnyGameResultListener>(this));
    _resourcesListener = meta.CreateEntity();
    _resourcesListener.AddAnyRoundResourcesListener(Engine::Ref<IAnyRoundResourcesListener>(this));
}

// The result is only the signal; the number comes from the run's resources. A map without coins
// shows 0 here, whereas OnAnyRoundResources keeps the last number.
void RewardCoinsLabel::OnAnyGameResult(MetaEntity /*entity*/, const GameResult& /*value*/) {
    MetaContext& meta = _contexts->meta();
    if (meta.hasRoundResources()) {
        _label->text(fmt::format("{}", EntryOf(meta.roundResources().values, ResourceType::SoftCurrency).value_or(0)));
    }
}

// Keeps the label up to date when the run's coins change after the result has come in.
void RewardCoinsLabel::OnAnyRoundResources(MetaEntity /*entity*/, const std::map<ResourceType, int>& values) {
    if (const std::optional<int> coins = EntryOf(values, ResourceType::SoftCurrency)) {
        _label->text(fmt::format("{}", *coins));
    }
}

void RewardCoinsLabel::OnDestroy() {
    // Each subscription has its own entity, so both must be destroyed.
    DestroyListener(_resultListener);
    DestroyListener(_resourcesListener);
}

void RoundAmountOnGameOverLabel::Describe(Engine::Fields& fields) {
    fields.Add("iconToApped", iconToApped).Tooltip("Written after the number, such as an icon's tag.");
}

void RoundAmountOnGameOverLabel::Init() {
    _label = RequireComponent<Engine::Text>();
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyGameStateListener(Engine::Ref<IAnyGameStateListener>(this));
}

void RoundAmountOnGameOverLabel::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                                const GameState& /*previous*/) {
    // The amount is written once, on reaching game over; later changes of the run's resources
    // don't alter the text.
    if (current != GameState::GameOver) {
        return;
    }
    MetaContext& meta = _contexts->meta();
    // Having no run resources and having no entry for the currency both show 0.
    const int amount = meta.hasRoundResources() ? EntryOf(meta.roundResources().values, _shown).value_or(0) : 0;
    // The suffix follows without a space: 12 with the suffix "c" reads "12c".
    _label->text(fmt::format("{}{}", amount, iconToApped));
}

void RoundAmountOnGameOverLabel::OnDestroy() {
    DestroyListener(_listener);
}

} // namespace Kelmaro
