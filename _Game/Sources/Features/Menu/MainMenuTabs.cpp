/*
 * Turns a tap on a tab into a choice of tab and window. A tab's button raises the tab's event with
 * its id, and the bar answers by walking its whole list, so one pass both marks the new choice and
 * undoes the old one. Ids and subscriptions are set up on the bar's first enabling.
 */
#include "_Game/Sources/Features/Menu/MainMenuTabs.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/LayoutGroups.h"
#include "Engine/Ui/RectTransform.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

namespace Kelmaro {

void TabMainMenu::Describe(Engine::Fields& fields) {
    fields.Add("activeScale", activeScale);
    fields.Add("enableOnActive", enableOnActive);
}

void TabMainMenu::Awake() {
    Button()->onClick.Add(this, &TabMainMenu::OnClick);
    if (const Engine::Ref<Engine::GameObject> parent =
            transform()->parent() ? transform()->parent()->gameObject() : Engine::Ref<Engine::GameObject>()) {
        if (const auto group = parent->GetComponentInParent<Engine::HorizontalLayoutGroup>()) {
            _layout = group->transform().As<Engine::RectTransform>();
        }
    }
}

Engine::Ref<Engine::Button> TabMainMenu::Button() {
    // Looked up on first use, so SwitchTab works even when the bar calls it before this tab's
    // Awake.
    if (!_button) {
        _button = RequireComponent<Engine::Button>();
    }
    return _button;
}

void TabMainMenu::OnClick() {
    TabClicked.Invoke(id);
}

void TabMainMenu::SwitchTab(bool active) {
    // The tween callback holds its own copy of the reference and so never reaches through this
    // tab. Without a layout group above the tab it stays null and only the scale changes.
    const Engine::Ref<Engine::RectTransform> layout = _layout;
    Engine::Tweens::Scale(transform(), active ? activeScale : Engine::Vector3{1}, SwitchSeconds).OnUpdate([layout] {
        // A change of scale does not ask for a new layout by itself.
        if (layout) {
            layout->MarkLayoutForRebuild();
        }
    });
    if (enableOnActive) {
        enableOnActive->SetActive(active);
    }
    // The chosen tab cannot be clicked again until another one is chosen.
    Button()->interactable = !active;
}

void TabsMainMenuBehaviour::Describe(Engine::Fields& fields) {
    fields.Add("tabs", tabs);
    fields.Add("windows", windows);
}

void TabsMainMenuBehaviour::OnEnable() {
    // Later enablings keep the last chosen tab and do not subscribe twice.
    if (_hasStarted) {
        return;
    }
    _hasStarted = true;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]) {
            tabs[i]->id = static_cast<int>(i);
            tabs[i]->TabClicked.Add(this, &TabsMainMenuBehaviour::OnTabClicked);
        }
    }
    // Must follow the loop that hands out ids. With three tabs, 1 opens the second window and
    // closes the first and third.
    OnTabClicked(FirstTab);
}

void TabsMainMenuBehaviour::OnTabClicked(int id) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool chosen = static_cast<int>(i) == id;
        if (tabs[i]) {
            tabs[i]->SwitchTab(chosen);
        }
        if (i < windows.size() && windows[i]) {
            if (chosen) {
                windows[i]->Open();
            } else {
                windows[i]->Close();
            }
        }
    }
}

} // namespace Kelmaro
