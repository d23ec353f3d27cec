#pragma once

#include "Engine/Ui/UiBehaviour.h"

namespace Engine {

/// Fades, locks or hides a whole subtree. At opacity 0 it is neither drawn nor reached by the pointer.
class CanvasGroup final : public UiBehaviour {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void ApplyEffect(UiEffect& effect) const override;

    float alpha = 1;
    /// False locks the controls below; they still stop the pointer.
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    /// A shorthand of content for all three switched off.
    bool _startsHidden = false;
};

} // namespace Engine
