#pragma once

#include "_KelmaroCommon/Scripts/Windows/CanvasGroupAnimation.h"
#include "_KelmaroCommon/Scripts/Windows/Window.h"

namespace KelmaroCommon {

/// Hears the nearest window open and close, for as long as it is enabled.
class WindowCompanion : public Behaviour {
protected:
    virtual Ref<Kelmaro::Common::GUI::Window> FindWindow() const;
    virtual void OnOpened() = 0;
    virtual void OnClosed() {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Kelmaro::Common::GUI::Window> _window;
};

/// Shows and hides its own canvas group some seconds of real time after the window.
class ActivateGroupOnWindowOpenClose final : public WindowCompanion {
public:
    void Describe(Fields& fields) override;
    void Validate() override { RequireComponent<CanvasGroup>(); }

    float delayOpen = 0;
    float delayClose = 0;

private:
    void OnOpened() override { StartRoutine(*this, SwitchAfter(delayOpen, true)); }
    void OnClosed() override { StartRoutine(*this, SwitchAfter(delayClose, false)); }
    Task<> SwitchAfter(float delay, bool isActive);
};

/// Animates the window on its own object. Either animation may be left out.
class AnimateWindowOpenClose final : public WindowCompanion {
public:
    void Describe(Fields& fields) override;
    void Validate() override { RequireComponent<Kelmaro::Common::GUI::Window>(); }

    Ref<Kelmaro::Common::GUI::CanvasGroupAnimation> animationOpen;
    Ref<Kelmaro::Common::GUI::CanvasGroupAnimation> animationClose;

private:
    void Awake() override;
    void OnOpened() override { Play(animationOpen); }
    void OnClosed() override { Play(animationClose); }
    void Play(Ref<Kelmaro::Common::GUI::CanvasGroupAnimation> animation);

    Ref<CanvasGroup> _group;
};

/// Runs its animator only while the window is open. Outside any window it does nothing.
class EnableAnimationInWindow final : public WindowCompanion {
public:
    void Validate() override;

private:
    Ref<Kelmaro::Common::GUI::Window> FindWindow() const override;
    void OnOpened() override;
    void OnClosed() override;
};

/// Plays its particle system each time the window opens.
class ParticleOnWindowOpen final : public WindowCompanion {
public:
    void Validate() override;

private:
    void OnOpened() override;
};

} // namespace KelmaroCommon
