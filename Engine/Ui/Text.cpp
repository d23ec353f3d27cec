/*
 * Lays out a string in its object's rectangle, draws it and measures it for layout. A new string
 * or font size marks the rectangle's layout for rebuilding. Drawing and measuring share one
 * `_layout`, and each sets it for its own box first, so a measurement left there never reaches the
 * picture.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/DrawList.h"

namespace Engine {

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", _text);
    fields.Add("fontSize", _fontSize).Above(0);
    fields.Add("minFontSize", minFontSize).AtLeast(0);
    fields.Add("wrap", wrap);
    fields.Add("alignment", alignment);
    fields.Add("verticalAlignment", verticalAlignment);
    fields.Add("lineSpacing", lineSpacing).Above(0);
    fields.Add("outlineColor", outlineColor);
    fields.Add("outlineWidth", outlineWidth).AtLeast(0);
}

void Text::text(std::string_view value) {
    if (_text != value) {
        _text = value;
        rectTransform()->MarkLayoutForRebuild();
    }
}

void Text::fontSize(float value) {
    _fontSize = value;
    rectTransform()->MarkLayoutForRebuild();
}

TextSettings Text::SettingsFor(Vector2 box) const {
    // A negative side becomes 0, which sets no limit. The minimum is held to the font size: at
    // size 20 the default minimum of 34 becomes 20.
    return {.box = glm::max(box, Vector2{0}),
            .fontSize = _fontSize,
            .minFontSize = std::min(minFontSize, _fontSize),
            .wrap = wrap,
            .alignment = alignment,
            .verticalAlignment = verticalAlignment,
            .lineSpacing = lineSpacing};
}

const TextLayout& Text::layout() {
    _layout.Set(_text, SettingsFor(rectTransform()->rect().size()));
    return _layout;
}

float Text::PreferredLength(int axis) {
    // Width is measured without limits, height at the present width, so the width must be settled
    // before axis 1 is asked for.
    _layout.Set(_text, SettingsFor({axis == 0 ? 0 : rectTransform()->rect().width, 0}));
    // Rounded up, so that a box of exactly this size never wraps or shrinks the text.
    return std::ceil(_layout.size()[axis]);
}

void Text::Paint(DrawList& list, Rect rect, Color tint) {
    const Color painted = color * tint;
    if (!_text.empty() && painted.a > 0) {
        list.AddText(layout(), rect.min(), {painted, outlineColor, outlineWidth, maxVisibleCharacters});
    }
}

} // namespace Engine
