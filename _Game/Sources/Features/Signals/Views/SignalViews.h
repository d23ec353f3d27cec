#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnySignalListener.h"
#include "_Game/Sources/Generated/Meta/MetaEntity.h"

#include <vector>

class Contexts;

namespace Engine {
class TweenAnimation;
}

namespace Kelmaro::Common::GUI {
class Window;
}

namespace Kelmaro {

class Signal;

/// Makes the signal as a raised one: an entity that the event delivery announces once and the cleanup then ends.
void RaiseSignal(Contexts& contexts, Engine::Ref<Signal> signal);

/// Raises its signal each time the button on its object is clicked.
class SignalButton final : public Engine::Behaviour {
public:
    Engine::Ref<Signal> signal;

    void Click();
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void DescribeOperations(Engine::Operations& operations) override;

    Engine::Injected<Contexts> _contexts{this};
};

/// Raises its signals, in order, when content calls its "Signal" operation.
class SignalEvent final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Kelmaro::Signal>> signals;

    void Signal();
    void Describe(Engine::Fields& fields) override;

private:
    void DescribeOperations(Engine::Operations& operations) override;

    Engine::Injected<Contexts> _contexts{this};
};

/// Hears every raised signal for as long as it lives; its listener entity ends with it.
class SignalListener : public Engine::Behaviour, public IAnySignalListener {
protected:
    void Init() override;
    void OnDestroy() override;

    static bool Contains(const std::vector<Engine::Ref<Signal>>& signals, const Engine::Ref<Signal>& signal);

    Engine::Injected<Contexts> _contexts{this};

private:
    MetaEntity _listenerEntity;
};

/// Opens the window on its object on one set of signals and closes it on another.
class SignalWindow final : public SignalListener {
public:
    std::vector<Engine::Ref<Signal>> openSignals;
    std::vector<Engine::Ref<Signal>> closeSignals;

    void OnAnySignal(MetaEntity entity, const Engine::Ref<Signal>& value) override;
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    Engine::Ref<Common::GUI::Window> _window;
};

/// Activates its object on one set of signals and deactivates it on another.
class ActivateOnSignal final : public SignalListener {
public:
    bool startActive = false;
    std::vector<Engine::Ref<Signal>> activateSignals;
    std::vector<Engine::Ref<Signal>> deactivateSignals;

    void OnAnySignal(MetaEntity entity, const Engine::Ref<Signal>& value) override;
    void Describe(Engine::Fields& fields) override;

private:
    void Init() override;

    bool _hasApplied = false;
};

/// Makes the calls wired in content on one set of signals, and others on a second set.
class InvokeOnSignal final : public SignalListener {
public:
    std::vector<Engine::Ref<Signal>> activateSignals;
    std::vector<Engine::Ref<Signal>> deactivateSignals;
    std::vector<Engine::WiredCall> OnActivateSignal;
    std::vector<Engine::WiredCall> OnDeactivateSignal;

    void OnAnySignal(MetaEntity entity, const Engine::Ref<Signal>& value) override;
    void Describe(Engine::Fields& fields) override;
};

/// Shows its object and plays the tween on it forwards, or plays it back again; hidden until first moved in.
class MoveInOutAnimation final : public Engine::Behaviour {
public:
    void MoveIn();
    void MoveOut();

private:
    void Init() override;
    void DescribeOperations(Engine::Operations& operations) override;

    Engine::Ref<Engine::TweenAnimation> _animation;
};

} // namespace Kelmaro
