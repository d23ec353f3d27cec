#pragma once

#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Features/Tutorial/Brain/TutorialBrain.h"

namespace Kelmaro {

class OnboardingService;
class TutorialTarget;

/// An on-screen piece of a tutorial that reacts to being shown and hidden.
class IOnboardingUI {
public:
    virtual ~IOnboardingUI() = default;
    virtual bool IsEnabled() const = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

/// One step of a tutorial; it calls its brain's NextAction when it is done.
class TutorialAction : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void OnBegin() {}
    virtual void OnEnd() {}
    virtual void OnCancel() {}

    void Setup(Engine::Ref<TutorialBrain> brain) { _brain = brain; }
    void Begin();
    void End();
    /// Hands over to the next step; a button in the scene may call it.
    void Next();
    bool IsActive() const { return _isActive; }
    void MarkActive(bool active) { _isActive = active; }
    Engine::Ref<TutorialBrain> Brain() const { return _brain; }

    bool notFor = false;
    TutorialInputTarget targetInput = TutorialInputTarget::All;

protected:
    void DescribeOperations(Engine::Operations& operations) override;

private:
    Engine::Ref<TutorialBrain> _brain;
    bool _isActive = false;
};

/// A step that works on the object registered under its key.
class TargetTutorialAction : public TutorialAction {
public:
    void Describe(Engine::Fields& fields) override;

    std::string targetKey;

protected:
    /// The registered target's own object; empty, with a warning, when nothing is registered under the key.
    Engine::Ref<Engine::GameObject> LookUpTarget();
    /// Switches the first scroll view of the registered object, the object itself first, on or off.
    void EnableScrollView(bool enabled);

    Engine::Injected<OnboardingService> _onboardingService{this};
};

} // namespace Kelmaro
