#pragma once

#include "Engine/Tweens/Tween.h"
#include "_Game/Sources/Features/Tutorial/Actions/TutorialAction.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCurrentTutorialActionListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCurrentTutorialListener.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyGameStateListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

class Contexts;

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine

namespace Kelmaro {

/// A tutorial text that types itself out, then shows a hint to tap; taps wait until it has finished typing, and a
/// tap after a short moment finishes it at once.
class TapToContinueTutorialText final : public Engine::Behaviour, public IOnboardingUI {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    bool IsEnabled() const override;
    void OnShow() override;
    void OnHide() override;
    bool IsTyping() const { return _sequence && _sequence.IsPlaying(); }

    Engine::Ref<Engine::Text> textLabel;
    Engine::Ref<Engine::Text> tapHintLabel;
    /// Characters per second.
    float animationSpeed = 40;
    float tapHintDelay = 1;
    /// Seconds after the text appears before a tap can finish it.
    float inputDelay = 0.3f;

private:
    static constexpr float HintFadeSeconds = 0.5f;

    void Update() override;
    void BuildSequence();
    /// Types the text in the language in force, however long it is.
    void TypeCurrentText();
    void OnAnimationComplete();
    void SetHintAlpha(float alpha);

    Engine::Sequence _sequence;
    int _sequenceLength = 0;
    bool _textDisplayed = false;
    float _showTimestamp = 0;
    Engine::Injected<Contexts> _contexts{this};
};

/// A label of a tutorial that sorts itself just above the canvas it explains while it is shown.
class TutorialLabel final : public Engine::Behaviour, public IOnboardingUI {
public:
    static constexpr int SortingSteps = 4;

    void Describe(Engine::Fields& fields) override;
    bool IsEnabled() const override;
    void OnShow() override;
    void OnHide() override;

    /// The sorting order while it is hidden.
    int order = 0;

private:
    Engine::Task<> SortAbove(Engine::Ref<Engine::Canvas> own, Engine::Ref<Engine::Canvas> below);
};

/// Keeps a panel of the menu hidden until its tutorial has been finished once, or while that tutorial runs.
class DisableUIBeforeOnboarding final : public Engine::Behaviour,
                                        public IAnyGameStateListener,
                                        public IAnyCurrentTutorialListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCurrentTutorial(GameEntity entity, const Engine::Ref<TutorialBrain>& value) override;
    void SetVisible(bool visible);

    std::string onboardingUniqueKey;

private:
    void OnDestroy() override;
    /// The Game context is reset on every return to the menu, and its listeners with it.
    void ListenToTutorials();

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    MetaEntity _metaListener;
    GameEntity _gameListener;
    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<OnboardingService> _onboardingService{this};
};

/// Keeps its place and turn beside another piece of the interface.
class FollowRectBehaviour final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    Engine::Ref<Engine::RectTransform> target;
    Engine::Vector3 offset;

private:
    void LateUpdate() override;
};

/// Sits on the piece of the interface registered under a key, at its size.
class FollowTutorialTargetRectBehaviour final : public Engine::Behaviour {
public:
    static constexpr Engine::Vector2 CentreAnchor{0.5f, 0.5f};

    void Describe(Engine::Fields& fields) override;

    std::string targetKey;
    /// Left empty, this object.
    Engine::Ref<Engine::RectTransform> self;
    Engine::Vector3 offset;

private:
    void OnEnable() override;
    void LateUpdate() override;

    Engine::Ref<Engine::RectTransform> _followed;
    Engine::Injected<OnboardingService> _onboardingService{this};
};

/// Shows a piece of the interface over the scene object registered under a key, during a level.
class FollowTutorialTargetWidget final : public Engine::Behaviour,
                                         public IAnyGameStateListener,
                                         public IAnyCurrentTutorialActionListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnAnyGameState(MetaEntity entity, const GameState& current, const GameState& previous) override;
    void OnAnyCurrentTutorialAction(GameEntity entity, const Engine::Ref<TutorialAction>& value) override;

    std::string targetKey;

private:
    void Awake() override;
    void ListenToTheTutorial();
    void Update() override;
    void OnDestroy() override;

    Engine::Ref<TutorialTarget> _target;
    MetaEntity _metaListener;
    GameEntity _gameListener;
    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<OnboardingService> _onboardingService{this};
};

/// Opens the window of the object registered under a key when its button is clicked.
class OpenTargetWindowOnClick final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    std::string targetKey;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<TutorialTarget> _target;
    Engine::Injected<OnboardingService> _onboardingService{this};
};

/// Shows its panel only to the input its tutorial runs for.
class TutorialInputTargetEnabler final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    TutorialInputTarget target = TutorialInputTarget::All;

private:
    void Awake() override;
    void OnEnable() override;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

/// A drawn pointer that follows the real one and shrinks while it is held down.
class CustomMousePointer final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    float upScale = 1;
    float downScale = 0.8f;
    float scaleSpeed = 12;

private:
    void Update() override;
};

/// Glides after the player character on the screen.
class FollowPlayerUI final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    float speed = 10;

private:
    void LateUpdate() override;

    Engine::Injected<Contexts> _contexts{this};
};

} // namespace Kelmaro
