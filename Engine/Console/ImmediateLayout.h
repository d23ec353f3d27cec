#pragma once

#include "Engine/Core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GuiSkin;
class ImmediateGui;
struct GuiStyle;

/// Immediate-mode controls laid out in rows and groups on one scrolling panel over the whole screen, for tools such
/// as the configuration editor. Sizes are in layout units, which `scale` turns into screen pixels:
///
///     layout.Begin(screenSize, deltaSeconds, skin, scale, scroll);
///     layout.BeginHorizontal();
///     layout.Label("speed");
///     const std::string typed = layout.TextField(text);
///     layout.EndHorizontal();
///     layout.End();
///
/// Controls of one caption need distinct ids around them (PushId) when they stand in one group.
class ImmediateLayout final {
public:
    enum class ControlKind { Button, Label, TextField };

    /// A control as the latest frame showed it, for whoever presses it as a person would.
    struct Control {
        ControlKind kind = ControlKind::Label;
        std::string caption;
        /// In screen pixels, from the bottom left as the host's pointer gives them.
        Rect area;
        bool isEnabled = true;
    };

    explicit ImmediateLayout(ImmediateGui& gui);
    ImmediateLayout(const ImmediateLayout&) = delete;
    ImmediateLayout& operator=(const ImmediateLayout&) = delete;
    ~ImmediateLayout();

    /// Starts a frame of the gui. `scroll` is where the panel stands, and receives where it stands at End.
    void Begin(Vector2 screenSize, float deltaSeconds, const GuiSkin& skin, float scale, Vector2& scroll);
    void End();

    /// True in the frame in which it is clicked; a disabled button is drawn dimmed and never is.
    bool Button(std::string_view caption, bool isEnabled = true, const GuiStyle* style = nullptr);
    /// A width of 0 fits the text.
    void Label(std::string_view text, float width = 0, const GuiStyle* style = nullptr);
    /// The text as it stands after this frame's typing. While it is being edited it keeps what is typed, whatever
    /// `text` says; a click selects all of it, so that typing replaces it.
    std::string TextField(std::string_view text);
    /// Text in a box at a place of its own, above the panel; `area` is in layout units from the top left.
    void Box(Rect area, std::string_view text, const GuiStyle* style = nullptr);

    /// A row that `wraps` goes on below when the next control would pass the panel's edge.
    void BeginHorizontal(bool wraps = false);
    void EndHorizontal();
    /// A style with a background frames the group.
    void BeginVertical(const GuiStyle* style = nullptr);
    void EndVertical();

    void PushId(std::string_view id);
    void PopId();

    /// What the latest finished frame showed, in the order it was laid out.
    const std::vector<Control>& controls() const { return _shown; }

private:
    struct Frame;

    /// `width` in screen pixels, or 0 when it is not known beforehand.
    void BeforeControl(float width);
    void Record(ControlKind kind, std::string_view caption, bool isEnabled);

    ImmediateGui& _gui;
    std::unique_ptr<Frame> _frame;
    std::vector<Control> _shown;
    std::vector<Control> _showing;
    Vector2* _scroll = nullptr;
    Vector2 _screenSize;
    float _scale = 1;
};

} // namespace Engine
