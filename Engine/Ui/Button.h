#pragma once

#include "Engine/Ui/Control.h"

namespace Engine {

/// On a click, makes the calls wired in content ("onClick") and then raises `onClick`.
class Button final : public Control {
public:
    void Describe(Fields& fields) override;

    /// Clicks it without the pointer, as a key does, provided it is interactable.
    void Submit();

    Event<> onClick;

private:
    void OnClicked() override;

    std::vector<WiredCall> _wiredCalls;
};

} // namespace Engine
