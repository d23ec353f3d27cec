/*
 * Turns calls for buttons, labels, fields and boxes into Dear ImGui items on one window that fills
 * the screen. Begin starts the gui frame, pushes the skin's colours and opens a root group.
 * Buttons, labels, fields and nested groups then pass through BeforeControl, which decides whether
 * they stay on the current line, and what is shown is gathered in _showing. End closes the groups
 * still open and publishes that list as _shown. The layout calls use the open panel or _frame, so
 * they belong between Begin and End.
 */
#include "Engine/Console/ImmediateLayout.h"

#include "Engine/Console/GuiSkin.h"
#include "Engine/Console/ImmediateGui.h"
#include "Engine/Core/Log.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cfloat>
#include <cmath>

namespace Engine {
namespace {

/// Wide enough for any number that a tester types.
constexpr float TextFieldWidth = 70;

ImVec4 ToGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// GetColorU32 multiplies in the style's current alpha, so shapes drawn by hand fade together with
// ImGui's own widgets.
ImU32 Packed(Color color) {
    return ImGui::GetColorU32(ToGui(color));
}

bool HasBackground(const GuiStyle* style) {
    return style && style->backgroundColor.a > 0;
}

} // namespace

// Lives from Begin to End; a null _frame means that no frame is open.
struct ImmediateLayout::Frame {
    struct Group {
        bool isHorizontal = false;
        bool wraps = false;
        // Controls and nested groups begun here so far; at 0 the next one starts the row and must
        // not be joined to what stands before it.
        int count = 0;
        float padding = 0;
        Color background{0, 0, 0, 0};
        /// Set when the group draws a background below its content.
        std::unique_ptr<ImDrawListSplitter> splitter;
    };

    // Innermost last. Begin adds the root group, so back() is valid for as long as the calls are
    // balanced.
    std::vector<Group> groups;
    int pushedColors = 0;
};

ImmediateLayout::ImmediateLayout(ImmediateGui& gui) : _gui(gui) {}

ImmediateLayout::~ImmediateLayout() = default;

void ImmediateLayout::Begin(Vector2 screenSize, float deltaSeconds, const GuiSkin& skin, float scale, Vector2& scroll) {
    // A frame left open is finished first. That still writes through the earlier scroll reference,
    // which must therefore be alive.
    if (_frame) {
        End();
    }
    _scale = scale;
    _screenSize = screenSize;
    // Kept by address because End writes to it: the caller's vector must outlive the frame.
    _scroll = &scroll;
    // Whole pixels, and at least 1. A size of 13 at scale 1.5 gives 19.5 and becomes 20, as does
    // scale 1.52, so a slight change of scale need not rebuild the font.
    _gui.BeginFrame(screenSize, deltaSeconds, std::max(std::round(skin.fontSize * scale), 1.0f));
    _frame = std::make_unique<Frame>();
    const std::pair<ImGuiCol, Color> colors[] = {
        {ImGuiCol_WindowBg, skin.windowColor},
        {ImGuiCol_Text, skin.textColor},
        {ImGuiCol_Button, skin.buttonColor},
        {ImGuiCol_ButtonHovered, skin.buttonHoverColor},
        {ImGuiCol_ButtonActive, skin.buttonPressedColor},
        {ImGuiCol_FrameBg, skin.fieldColor},
        {ImGuiCol_FrameBgHovered, skin.fieldColor},
        {ImGuiCol_FrameBgActive, skin.fieldColor},
    };
    for (const auto& [slot, color] : colors) {
        ImGui::PushStyleColor(slot, ToGui(color));
        ++_frame->pushedColors;
    }
    // The panel stays below the boxes drawn over it, whatever is clicked.
    constexpr ImGuiWindowFlags PanelFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                            ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                            ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({screenSize.x, screenSize.y});
    ImGui::Begin("##Panel", nullptr, PanelFlags);
    if (ImGui::GetScrollY() != scroll.y) {
        ImGui::SetScrollY(scroll.y);
    }
    // The root group is vertical, so a control outside any row gets a line of its own.
    _frame->groups.emplace_back();
}

void ImmediateLayout::End() {
    if (!_frame) {
        return;
    }
    // One group is the root; a size of 3 means that two were left open.
    if (_frame->groups.size() != 1) {
        Log::Error("An immediate layout ended with {} groups still open.", _frame->groups.size() - 1);
        // Innermost first, each with its own kind of end: EndVertical also has an indent to take
        // back and a split draw list to merge before the window closes.
        while (_frame->groups.size() > 1) {
            _frame->groups.back().isHorizontal ? EndHorizontal() : EndVertical();
        }
    }
    // A touch screen has no wheel: a drag that starts on no control moves the panel.
    if (ImGui::IsWindowHovered() && ImGui::IsMouseDragging(ImGuiMouseButton_Left) && !ImGui::IsAnyItemActive()) {
        ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
    }
    *_scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::End();
    ImGui::PopStyleColor(_frame->pushedColors);
    _frame.reset();
    _gui.EndFrame();
    // Until here controls() still gives the previous frame. A moved-from vector has no promised
    // content, hence the clear before the next frame fills it.
    _shown = std::move(_showing);
    _showing.clear();
}

// ImGui starts a new line for each item unless SameLine comes first. This must run before the
// control submits anything, because it measures from the right edge of the last item. With that
// edge at 300, a spacing of 8 and a width of 100 the control would end at 408: it stays in the row
// if the panel's edge is at 420 and goes below if it is at 400.
void ImmediateLayout::BeforeControl(float width) {
    Frame::Group& group = _frame->groups.back();
    if (group.isHorizontal && group.count > 0) {
        // The content region is relative to the window, while item rectangles are in screen
        // pixels, so the window's position is added.
        const float edge = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
        if (!group.wraps || ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + width <= edge) {
            ImGui::SameLine();
        }
    }
    ++group.count;
}

// Reads ImGui's last item, so it must follow the control's item with no other in between. A
// control scrolled wholly out of view is left out; one partly in view is recorded with its full
// area.
void ImmediateLayout::Record(ControlKind kind, std::string_view caption, bool isEnabled) {
    if (!ImGui::IsItemVisible()) {
        return;
    }
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    // ImGui measures down from the top and Control::area up from the bottom. On a screen 600 high,
    // a control from y 100 to 120 gets a bottom of 480 and a height of 20.
    _showing.push_back(
        {kind, std::string(caption), {min.x, _screenSize.y - max.y, max.x - min.x, max.y - min.y}, isEnabled});
}

bool ImmediateLayout::Button(std::string_view caption, bool isEnabled, const GuiStyle* style) {
    const std::string label(caption);
    // The true leaves out whatever follows "##" in the caption, as the button itself does, so the
    // width matches what is drawn.
    BeforeControl(ImGui::CalcTextSize(label.c_str(), nullptr, true).x + ImGui::GetStyle().FramePadding.x * 2);
    // Counts the colours pushed, so that exactly as many are popped; hover and pressed colours
    // stay those of the skin.
    int pushed = 0;
    if (style) {
        ImGui::PushStyleColor(ImGuiCol_Text, ToGui(style->textColor));
        ++pushed;
        if (HasBackground(style)) {
            ImGui::PushStyleColor(ImGuiCol_Button, ToGui(style->backgroundColor));
            ++pushed;
        }
    }
    ImGui::BeginDisabled(!isEnabled);
    const bool isClicked = ImGui::Button(label.c_str());
    ImGui::EndDisabled();
    ImGui::PopStyleColor(pushed);
    Record(ControlKind::Button, caption, isEnabled);
    return isClicked && isEnabled;
}

void ImmediateLayout::Label(std::string_view text, float width, const GuiStyle* style) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // A given width is in layout units and is scaled (80 at scale 1.5 is 120 pixels), while
    // measured text is in pixels already. The frame height lines labels up with buttons and fields
    // in the same row.
    const ImVec2 size{width > 0 ? width * _scale : ImGui::CalcTextSize(begin, end).x, ImGui::GetFrameHeight()};
    BeforeControl(size.x);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    // Reserves the space and is the item that Record reads below; the drawing that follows adds no
    // item.
    ImGui::Dummy(size);
    ImDrawList& drawing = *ImGui::GetWindowDrawList();
    const ImVec2 corner{origin.x + size.x, origin.y + size.y};
    if (HasBackground(style)) {
        drawing.AddRectFilled(origin, corner, Packed(style->backgroundColor));
    }
    const ImU32 color = style ? Packed(style->textColor) : ImGui::GetColorU32(ImGuiCol_Text);
    // Text wider than the label is cut at its edge. The true intersects this with the panel's own
    // clipping, so a scrolled label does not draw outside it.
    drawing.PushClipRect(origin, corner, true);
    drawing.AddText({origin.x, origin.y + ImGui::GetStyle().FramePadding.y}, color, begin, end);
    drawing.PopClipRect();
    Record(ControlKind::Label, text, true);
}

std::string ImmediateLayout::TextField(std::string_view text) {
    BeforeControl(TextFieldWidth * _scale);
    std::string typed(text);
    ImGui::SetNextItemWidth(TextFieldWidth * _scale);
    // Every field has this same id and groups add nothing to it, so fields on the panel are told
    // apart only by the PushId around them.
    ImGui::InputText("##Field", &typed, ImGuiInputTextFlags_AutoSelectAll);
    // The recorded caption is the text passed in, not what was typed in this frame.
    Record(ControlKind::TextField, text, true);
    return typed;
}

// A window of its own, so it skips BeforeControl and takes no place in the current row.
void ImmediateLayout::Box(Rect area, std::string_view text, const GuiStyle* style) {
    constexpr ImGuiWindowFlags BoxFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                          ImGuiWindowFlags_AlwaysAutoResize;
    // It keeps within the screen, and grows downwards to hold its text whole.
    const ImVec2 position{area.x * _scale, area.y * _scale};
    // Leaves the same margin on the right as on the left: at x 40 on a screen 400 wide, at most
    // 320 remain. The floor of 1 holds when the position leaves no room.
    const float width = std::max(std::min(area.width * _scale, _screenSize.x - 2 * position.x), 1.0f);
    ImGui::SetNextWindowPos(position);
    // Equal least and greatest widths fix the width, and only the height follows the text.
    ImGui::SetNextWindowSizeConstraints({width, area.height * _scale}, {width, FLT_MAX});
    int pushed = 0;
    if (style) {
        ImGui::PushStyleColor(ImGuiCol_WindowBg, ToGui(style->backgroundColor));
        ImGui::PushStyleColor(ImGuiCol_Text, ToGui(style->textColor));
        pushed = 2;
    }
    ImGui::Begin("##Box", nullptr, BoxFlags);
    ImGui::PushTextWrapPos(width - ImGui::GetStyle().WindowPadding.x);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    const ImVec2 min = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    ImGui::End();
    ImGui::PopStyleColor(pushed);
    // Added directly, since the area is that of the box's window and not of an item.
    _showing.push_back(
        {ControlKind::Label, std::string(text), {min.x, _screenSize.y - min.y - size.y, size.x, size.y}, true});
}

void ImmediateLayout::BeginHorizontal(bool wraps) {
    // Called before BeginGroup so that the whole row counts as one control of the group around it.
    BeforeControl(0);
    ImGui::BeginGroup();
    _frame->groups.push_back({.isHorizontal = true, .wraps = wraps});
}

void ImmediateLayout::EndHorizontal() {
    // The closed group becomes ImGui's last item, so a following control in the outer row is
    // placed beside all of it.
    ImGui::EndGroup();
    _frame->groups.pop_back();
}

void ImmediateLayout::BeginVertical(const GuiStyle* style) {
    BeforeControl(0);
    ImGui::BeginGroup();
    Frame::Group group;
    if (style) {
        group.padding = style->padding * _scale;
        group.background = style->backgroundColor;
    }
    if (HasBackground(style)) {
        // The background's size is known only at the end, yet it must lie below the content. The
        // content therefore goes to channel 1, and channel 0 is kept for EndVertical. A splitter
        // for each group lets framed groups nest.
        group.splitter = std::make_unique<ImDrawListSplitter>();
        group.splitter->Split(ImGui::GetWindowDrawList(), 2);
        group.splitter->SetCurrentChannel(ImGui::GetWindowDrawList(), 1);
    }
    // Indent and Unindent take 0 to mean the style's default spacing, so a group without padding
    // must skip them.
    if (group.padding > 0) {
        ImGui::Dummy({0, group.padding});
        ImGui::Indent(group.padding);
    }
    _frame->groups.push_back(std::move(group));
}

void ImmediateLayout::EndVertical() {
    Frame::Group& group = _frame->groups.back();
    if (group.padding > 0) {
        ImGui::Dummy({0, group.padding});
        ImGui::Unindent(group.padding);
    }
    ImGui::EndGroup();
    if (group.splitter) {
        ImDrawList& drawing = *ImGui::GetWindowDrawList();
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        group.splitter->SetCurrentChannel(&drawing, 0);
        // The indent widened the group on the left only, so the right padding is added here:
        // content 100 wide with a padding of 10 makes a group of 110 and a background of 120.
        drawing.AddRectFilled(min, {max.x + group.padding, max.y}, Packed(group.background),
                              ImGui::GetStyle().FrameRounding);
        group.splitter->Merge(&drawing);
    }
    _frame->groups.pop_back();
}

void ImmediateLayout::PushId(std::string_view id) {
    ImGui::PushID(id.data(), id.data() + id.size());
}

void ImmediateLayout::PopId() {
    ImGui::PopID();
}

} // namespace Engine
