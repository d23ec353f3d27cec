#pragma once

#include "Engine/Ui/UiBehaviour.h"

namespace Engine {

/// Something that knows how much room it needs. Widths (axis 0) are settled before heights (axis 1) are asked for.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;
    virtual float PreferredLength(int axis) = 0;
};

/// Sizes its own rectangle or places its children, at the end of any frame in which they have changed.
class LayoutController : public UiBehaviour {
public:
    /// Called for children before their parents.
    virtual void Measure(int /*axis*/) {}
    /// Called afterwards, for parents before their children.
    virtual void Arrange(int /*axis*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sizes its object to the text or the layout group on it.
class ContentSizeFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void Measure(int axis) override;

    bool fitWidth = false;
    bool fitHeight = false;
};

/// Makes its object an exception in its parent's layout group.
class LayoutElement final : public UiBehaviour {
public:
    void Describe(Fields& fields) override;

    bool ignoreLayout = false;
    /// Its share of a row or column that expands its children; 0 keeps its own length.
    float weight = 1;
};

} // namespace Engine
