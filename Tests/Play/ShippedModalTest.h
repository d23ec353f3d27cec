/*
 * Boots the shipped game up to the end of its loading screen, resolves the modal service for the
 * test to drive, and offers helpers that read the dialog back from the scene. The dialog, its
 * texts and its button row are looked up by path at each call, so no reference is kept from one
 * check to the next.
 */
#pragma once

#include "Tests/Play/BootedGameTest.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Text.h"
#include "_KelmaroCommon/GameBound/Modal/ModalWindow.h"
#include "_KelmaroCommon/Scripts/Modal/ModalService.h"

#include <string>
#include <string_view>
#include <vector>

/// The shipped game past its loading screen, with the core scene's modal window and the service that fills it.
class ShippedModalTest : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        ASSERT_TRUE(RunUntilLoadingScreenGone());
        modal = &core().Resolve<Kelmaro::Common::ModalService>();
    }

    static Engine::Ref<Kelmaro::Common::ModalWindow> Dialog() {
        return Find<Kelmaro::Common::ModalWindow>("Modal Canvas/Modal Window");
    }
    static bool IsShown() { return Dialog()->IsShown(); }
    static std::string TextOf(std::string_view path) {
        return Find<Engine::Text>(std::string("Modal Canvas/Modal Window/Panel/") + std::string(path))->text();
    }

    /// The dialog's active buttons, left to right.
    static std::vector<Engine::Ref<Engine::GameObject>> Buttons() {
        std::vector<Engine::Ref<Engine::GameObject>> shown;
        for (const Engine::Ref<Engine::Transform>& child :
             Find("Modal Canvas/Modal Window/Panel/Buttons")->transform()->children()) {
            // Children that are switched off are skipped, and the rest keep their order under the
            // parent.
            if (child->gameObject()->activeSelf()) {
                shown.push_back(child->gameObject());
            }
        }
        return shown;
    }
    static std::string LabelOf(const Engine::Ref<Engine::GameObject>& button) {
        return button->GetComponentInChildren<Engine::Text>()->text();
    }

    // Null until SetUp gets past its loading check. It borrows the container's instance, so a test
    // must not delete it.
    Kelmaro::Common::ModalService* modal = nullptr;
};
