/*
 * Lists the fields of a skin and of its named styles, with the limits set on some of them, and
 * looks up a style by its name.
 */
#include "Engine/Console/GuiSkin.h"

#include "Engine/Reflection/Fields.h"

#include <algorithm>

namespace Engine {

void GuiStyle::Describe(Fields& fields) {
    fields.Add("name", name).Required();
    fields.Add("textColor", textColor);
    fields.Add("backgroundColor", backgroundColor);
    fields.Add("padding", padding).AtLeast(0);
}

// Of styles with the same name the first is found. The pointer leads into the styles vector, so it
// must not be kept across changes to that.
const GuiStyle* GuiSkin::Find(std::string_view styleName) const {
    const auto found = std::ranges::find(styles, styleName, &GuiStyle::name);
    return found == styles.end() ? nullptr : &*found;
}

void GuiSkin::Describe(Fields& fields) {
    fields.Add("fontSize", fontSize).Above(0);
    fields.Add("windowColor", windowColor);
    fields.Add("textColor", textColor);
    fields.Add("buttonColor", buttonColor);
    fields.Add("buttonHoverColor", buttonHoverColor);
    fields.Add("buttonPressedColor", buttonPressedColor);
    fields.Add("fieldColor", fieldColor);
    fields.Add("styles", styles);
}

} // namespace Engine
