#pragma once

#include "_Game/Sources/Features/Tutorial/Actions/TutorialAction.h"

namespace Engine {
class CanvasGroup;
}

namespace Kelmaro {

/// Shows its child objects only while its tutorial has not been finished, then hands over.
class DisableIfTutorialCompleted final : public TutorialAction {
public:
    void Init() override;
    void OnBegin() override;

private:
    std::string _uniqueKey;
    Engine::Injected<OnboardingService> _onboardingService{this};
};

/// Switches the registered object off, then hands over.
class DisableTargetTutorialAction final : public TargetTutorialAction {
public:
    void OnBegin() override;
};

/// Switches the registered object on, then hands over.
class EnableTargetTutorialAction final : public TargetTutorialAction {
public:
    void OnBegin() override;
};

/// Locks the first scroll view of the registered object, then hands over.
class ScrollLockTutorialAction final : public TargetTutorialAction {
public:
    void OnBegin() override;
};

/// Unlocks the first scroll view of the registered object, then hands over.
class ScrollUnlockTutorialAction final : public TargetTutorialAction {
public:
    void OnBegin() override;
};

/// Changes the game's time scale until the tutorial closes, then hands over.
class SetTimeScaleTutorialAction final : public TutorialAction {
public:
    void Describe(Engine::Fields& fields) override;
    void OnBegin() override;

    float scale = 1;

private:
    void OnDisable() override;
};

/// The on-screen pieces below a canvas group, found once.
class TutorialPanelAction : public TutorialAction {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::CanvasGroup> ui;

protected:
    static constexpr float FadeSeconds = 0.5f;

    void Awake() override;
    const std::vector<Engine::Ref<IOnboardingUI>>& Pieces();
    void SetReachable(bool isInteractable, bool blocks);

private:
    std::vector<Engine::Ref<IOnboardingUI>> _pieces;
    bool _piecesCollected = false;
};

/// Fades a piece of the tutorial in and hands over a moment later, while the fade still runs.
class ShowUITutorialAction final : public TutorialPanelAction {
public:
    static constexpr float HandOverSeconds = 0.1f;

    void Describe(Engine::Fields& fields) override;
    void OnBegin() override;
    void OnCancel() override;

    bool interactable = true;
    bool blocksRaycasts = true;

private:
    void Awake() override;
    Engine::Task<> HandOverSoon();
};

/// Fades a piece of the tutorial out and hands over at once.
class HideUITutorialAction final : public TutorialPanelAction {
public:
    void OnBegin() override;
    void OnCancel() override;

private:
    void Awake() override;
};

} // namespace Kelmaro
