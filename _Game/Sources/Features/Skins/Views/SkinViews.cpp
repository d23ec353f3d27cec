/*
 * Shows the current skin on an object and in a menu window, the tokens gathered towards a locked
 * skin, and the key hint of the chest section. The two skin views each own a listener entity in
 * the meta context, which brings them later changes; what is worn already they ask of SkinService,
 * on Init or when the window opens. Views that follow a window subscribe in Init and must
 * unsubscribe in OnDestroy, where a missing window means Init never ran.
 */
#include "_Game/Sources/Features/Skins/Views/SkinViews.h"

#include "Engine/Core/Format.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/Resources/Components/ResourceComponents.h"
#include "_Game/Sources/Features/Resources/Services/ResourceService.h"
#include "_Game/Sources/Features/Skins/Components/SkinComponents.h"
#include "_Game/Sources/Features/Skins/Services/SkinService.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

#include <fmt/format.h>

namespace Kelmaro {

namespace {

void DestroyListener(MetaEntity& listener) {
    // The entity may be unset or destroyed already, and then there is nothing left to end.
    if (listener.isEnabled()) {
        listener.Destroy();
    }
    listener = MetaEntity();
}

// Resets the whole local placement, since a look from the pool may still carry the one it had
// before.
void PlaceUnder(const Engine::Ref<Engine::GameObject>& look, const Engine::Ref<Engine::Transform>& parent) {
    look->transform()->SetParent(parent, Engine::Keep::LocalPlacement);
    look->transform()->localPosition({0, 0, 0});
    look->transform()->localRotation(Engine::Quaternion{});
    look->transform()->localScale(Engine::Vector3{1});
}

bool Draws(const Engine::GameObject& object) {
    return object.GetComponent<Engine::Renderer>() || object.GetComponent<Engine::Graphic>();
}

// Walks the tree and moves only objects that draw something, leaving plain holders on their layer.
// With firstOnly the walk stops after the first one moved, which is why moved is shared by all the
// recursive calls.
void MoveDrawnToLayer(Engine::GameObject& object, int layer, bool firstOnly, bool& moved) {
    if (firstOnly && moved) {
        return;
    }
    if (Draws(object)) {
        object.layer(layer);
        moved = true;
    }
    for (const auto& child : object.children()) {
        MoveDrawnToLayer(*child, layer, firstOnly, moved);
    }
}

} // namespace

void SkinBehaviour::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyCurrentSkinListener(Engine::Ref<IAnyCurrentSkinListener>(this));
    // Until a skin is chosen the service answers the default one, so the character is never bare.
    ChangeSkin(_skinService->GetCurrent());
}

void SkinBehaviour::ChangeSkin(const Engine::Ref<Skin>& skin) {
    if (!skin) {
        return;
    }
    // Wearing the same skin again keeps the object; the comparison works because the look is given
    // the skin's name below.
    if (_look && _look->name() == skin->name()) {
        return;
    }
    // The look is taken to be the first child, so nothing else may come before it under this
    // object.
    if (_look && transform()->childCount() > 0) {
        Engine::Destroy(transform()->GetChild(0)->gameObject());
    }
    _look = Engine::Instantiate(skin->graphics, {.parent = transform()});
    PlaceUnder(_look, transform());
    _look->name(skin->name());
}

void SkinBehaviour::OnAnyCurrentSkin(MetaEntity /*entity*/, const Engine::Ref<Skin>& value) {
    ChangeSkin(value);
}

void SkinBehaviour::OnDestroy() {
    DestroyListener(_listener);
}

void CurrentSkinPreview::Describe(Engine::Fields& fields) {
    fields.Add("pivot", pivot);
}

void CurrentSkinPreview::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyCurrentSkinListener(Engine::Ref<IAnyCurrentSkinListener>(this));
    _pivotTransform = pivot->transform();
    _uiLayer = Engine::Layer::Named("UI");
    // Hidden until the window opens; a skin change while it is closed still swaps the look under
    // the hidden pivot.
    pivot->SetActive(false);
    _window = Common::GUI::Window::Around(*this);
    _window->Opened().Add(this, &CurrentSkinPreview::OnWindowOpened);
    _window->Closed().Add(this, &CurrentSkinPreview::OnWindowClosed);
}

void CurrentSkinPreview::SetSkin(const Engine::Ref<Skin>& skin) {
    if (!skin) {
        return;
    }
    // Looks here come from the pool and must go back through it, unlike those of SkinBehaviour.
    if (_pivotTransform->childCount() > 0) {
        _poolService->Destroy(_pivotTransform->GetChild(0)->gameObject());
    }
    const Engine::Ref<Engine::GameObject> look =
        _poolService->Create(skin->previewGraphics ? skin->previewGraphics : skin->graphics);
    PlaceUnder(look, _pivotTransform);
    bool moved = false;
    // A look without children passes true and only its root can move; one with children passes
    // false and every drawing part moves to the UI layer.
    MoveDrawnToLayer(*look, _uiLayer, look->children().empty(), moved);
}

void CurrentSkinPreview::OnAnyCurrentSkin(MetaEntity /*entity*/, const Engine::Ref<Skin>& value) {
    SetSkin(value);
}

void CurrentSkinPreview::OnAnyCurrentDefenderSkin(MetaEntity /*entity*/, const Engine::Ref<Skin>& skin) {
    SetSkin(skin);
}

void CurrentSkinPreview::OnWindowOpened(Common::GUI::Window& /*window*/) {
    // With no skin worn yet the service answers the default one, which every player owns.
    SetSkin(_skinService->GetCurrent());
    pivot->SetActive(true);
}

void CurrentSkinPreview::OnWindowClosed(Common::GUI::Window& /*window*/) {
    pivot->SetActive(false);
}

void CurrentSkinPreview::OnDestroy() {
    DestroyListener(_listener);
    if (_window) {
        _window->Opened().Remove(this, &CurrentSkinPreview::OnWindowOpened);
        _window->Closed().Remove(this, &CurrentSkinPreview::OnWindowClosed);
    }
}

void ItemTokensView::Describe(Engine::Fields& fields) {
    fields.Add("label", label);
    fields.Add("progressImage", progressImage);
    fields.Add("rarity", rarity);
}

void ItemTokensView::SetSkin(const Engine::Ref<Skin>& skin) {
    _skin = skin;
    TryRefresh();
}

bool ItemTokensView::IsActive() const {
    // Without a skin, with one of another rarity or with an unlocked one, there is no progress to
    // show and TryRefresh hides the object.
    return _skin && _skin->rarity == rarity && !_skinService->IsUnlocked(_skin);
}

void ItemTokensView::TryRefresh() {
    const bool active = IsActive();
    gameObject()->SetActive(active);
    if (active) {
        Refresh();
    }
}

void ItemTokensView::Refresh() {
    const int tokens = _skinService->GetUnlockTokens(_skin);
    if (label) {
        label->text(fmt::format("{}/{}", tokens, _skin->unlockTokens));
    }
    if (progressImage) {
        // With 2 of 5 tokens the bar is filled to 0.4; a skin that needs 0 tokens shows it full
        // instead of dividing by zero.
        progressImage->fillAmount =
            _skin->unlockTokens != 0 ? static_cast<float>(tokens) / static_cast<float>(_skin->unlockTokens) : 1.0f;
    }
}

void ChestSectionFooter::Describe(Engine::Fields& fields) {
    fields.Add("noKeys", noKeys);
    fields.Add("chestRoomButton", chestRoomButton);
}

void ChestSectionFooter::Init() {
    _window = Common::GUI::Window::Around(*this);
    _window->Opened().Add(this, &ChestSectionFooter::OnWindowOpened);
    Refresh();
}

void ChestSectionFooter::OnEnable() {
    // No window yet means Init has not run, and Init refreshes by itself.
    if (_window) {
        Refresh();
    }
}

void ChestSectionFooter::OnWindowOpened(Common::GUI::Window& /*window*/) {
    Refresh();
}

void ChestSectionFooter::Refresh() {
    const int keys = _resourceService->GetAmount(ResourceType::Key);
    if (noKeys) {
        // This test and the one below never hold together: 2 keys show the hint, 3 show the
        // button.
        noKeys->SetActive(keys < 3);
    }
    if (chestRoomButton) {
        chestRoomButton->SetActive(keys > 2);
    }
}

void ChestSectionFooter::OnDestroy() {
    if (_window) {
        _window->Opened().Remove(this, &ChestSectionFooter::OnWindowOpened);
    }
}

} // namespace Kelmaro
