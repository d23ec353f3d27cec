#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

#include <string>
#include <vector>

namespace Engine {

/// One named look of immediate-mode controls, such as a framed group or a help button.
struct GuiStyle {
    std::string name;
    Color textColor{1, 1, 1, 1};
    /// Fully transparent draws no background.
    Color backgroundColor{0, 0, 0, 0};
    /// Around the content, in layout units.
    float padding = 0;

    void Describe(Fields& fields);
};

/// How a tool's immediate-mode controls look: the size of their text, their colours and a few named styles.
class GuiSkin final : public Asset {
public:
    /// Text height in layout units; the whole layout scales with it.
    float fontSize = 13;
    Color windowColor{0.08f, 0.09f, 0.12f, 0.88f};
    Color textColor{0.9f, 0.91f, 0.93f, 1};
    Color buttonColor{0.22f, 0.36f, 0.58f, 1};
    Color buttonHoverColor{0.3f, 0.46f, 0.72f, 1};
    Color buttonPressedColor{0.16f, 0.28f, 0.48f, 1};
    Color fieldColor{0.16f, 0.18f, 0.24f, 1};
    std::vector<GuiStyle> styles;

    /// Null when the skin has no style of that name.
    const GuiStyle* Find(std::string_view styleName) const;

    void Describe(Fields& fields) override;
};

} // namespace Engine
