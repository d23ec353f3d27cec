#pragma once

#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Ui/UiBehaviour.h"

namespace Engine {

enum class RenderMode {
    ScreenOverlay, ///< Over all cameras. It fills the game's column, and its world units are screen pixels.
    World,         ///< Among the sprites. A scale of 0.005 makes its units design pixels.
};

/// Draws the graphics at and below its object, parents first and siblings in order. Disabling it hides them.
/// A screen canvas inside another canvas is simply part of that one, unless it overrides the sorting.
class Canvas final : public Renderer, public IOverlay {
public:
    /// A new root object with a screen canvas that takes no pointer input.
    static Ref<Canvas> CreateOverlay(std::string name, int sortingOrder = 0);

    void Describe(Fields& fields) override;
    void Validate() override;

    /// The canvas that decides where this one is shown: itself, unless it is nested.
    const Canvas& root() const;
    bool isInWorld() const { return root().renderMode == RenderMode::World; }
    /// True when it takes its own place in the drawing order.
    bool sortsItself() const { return overrideSorting || &root() == this; }
    /// Screen pixels in one design pixel.
    float scaleFactor() const;

    RenderMode renderMode = RenderMode::ScreenOverlay;
    bool overrideSorting = false;

private:
    friend class UiModule;

    void OnSceneAssembled() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    int overlayOrder() const override { return sortingOrder; }
    void DrawOverlay(DrawList& list) override;

    void FitToScreen();
};

/// Lets the pointer reach a canvas. Disabling one, there or on any object further down, takes that subtree out of
/// reach.
class GraphicRaycaster final : public UiBehaviour {
public:
    void ApplyEffect(UiEffect& effect) const override { effect.letsPointerThrough |= !enabled(); }
};

} // namespace Engine
