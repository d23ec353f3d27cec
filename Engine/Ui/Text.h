#pragma once

#include "Engine/Rendering/Text/TextLayout.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"

#include <limits>

namespace Engine {

/// A label that wraps in its rectangle and shrinks to fit it. An axis without any length sets no limit.
class Text final : public Graphic, public ILayoutContent {
public:
    Text() { raycastTarget = false; }

    void Describe(Fields& fields) override;
    void Paint(DrawList& list, Rect rect, Color tint) override;
    float PreferredLength(int axis) override;

    const std::string& text() const { return _text; }
    void text(std::string_view value);
    float fontSize() const { return _fontSize; }
    void fontSize(float value);
    int characterCount() const { return CountCharacters(_text); }
    /// The text as it is set in the present rectangle.
    const TextLayout& layout();

    /// 0 never shrinks it.
    float minFontSize = 34;
    bool wrap = true;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    float lineSpacing = 1;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    int maxVisibleCharacters = std::numeric_limits<int>::max();

private:
    TextSettings SettingsFor(Vector2 box) const;

    std::string _text;
    float _fontSize = 48;
    TextLayout _layout;
};

} // namespace Engine
