/*
 * Runs an in-game editor that walks configuration objects through their described fields and
 * writes changes straight into their memory. Show opens it and freezes time; from then on Hear
 * feeds events to the immediate-mode GUI, Update lays out one pass per frame, and DrawOverlay
 * paints the result. _path is the shared state: its last step is what is shown, drawers lengthen
 * it through Select, and "Back" shortens it. Update must drop a dead path before anything is
 * drawn, because the steps hold raw pointers into their owners.
 */
#include "_KelmaroCommon/Scripts/ConfigEditor/RuntimeConfigEditor.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Console/GuiSkin.h"
#include "Engine/Console/ImmediateGui.h"
#include "Engine/Console/ImmediateLayout.h"
#include "Engine/Content/Resources.h"
#include "Engine/Host/Application.h"
#include "Engine/Input/Input.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Kelmaro::Common {
namespace {

std::string TextOf(const ValueType& type, const void* value) {
    if (type.kind == ValueKind::Int) {
        return std::to_string(*static_cast<const int*>(value));
    }
    // fmt writes the shortest text that reads back as the same float, so 0.1f shows as "0.1" and
    // parsing it again loses nothing.
    return fmt::format("{}", *static_cast<const float*>(value));
}

/// Empty when the whole text is no number of the kind.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // from_chars takes no leading plus, so it is removed here: " +5 " is trimmed to "+5" and read
    // as 5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Leftover characters count as failure, so "12a" gives nothing, and so does "1.5" for an int
    // or a number too large for the type.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

/// The same rules that loading holds the field to.
bool Keeps(const Field& field, double value) {
    // from_chars reads "inf" and "nan" as floats, so these are turned away before the minimum is
    // compared.
    if (!std::isfinite(value) || value > field.maximum) {
        return false;
    }
    return field.excludesMinimum ? value > field.minimum : value >= field.minimum;
}

/// Each field of what a selection shows; a list's elements are named by their place.
std::vector<Field> FieldsOf(const RuntimeConfigEditor::Selection& selection, std::vector<std::string>& names) {
    if (!selection.type || selection.type->kind == ValueKind::Record) {
        Fields fields =
            selection.type ? Fields::OfRecord(*selection.type, selection.value) : Fields::Of(*selection.owner);
        return {fields.all().begin(), fields.all().end()};
    }
    const ValueType& list = *selection.type;
    const size_t size = list.size(selection.value);
    names.clear();
    // All names are made before the first field is built, since growing the vector moves strings
    // that a field may refer to. The caller must keep the vector alive as long as the fields.
    for (size_t i = 0; i < size; ++i) {
        names.push_back(fmt::format("[{}]", i));
    }
    std::vector<Field> elements;
    for (size_t i = 0; i < size; ++i) {
        elements.push_back(Field{names[i], &list.element(), list.at(selection.value, i)});
    }
    return elements;
}

} // namespace

// Defined here because the header only forward-declares the GUI types, and destroying a unique_ptr
// needs the complete type.
RuntimeConfigEditor::RuntimeConfigEditor() = default;
RuntimeConfigEditor::~RuntimeConfigEditor() = default;

void RuntimeConfigEditor::Describe(Fields& fields) {
    fields.Add("fontSize", fontSize);
}

void RuntimeConfigEditor::Awake() {
    Commands().Add(this, "ShowConfigEditor", &RuntimeConfigEditor::Show);
    _path.clear();
    Input::AddFilter(*this, [this](const HostEvent& event) { return Hear(event); });
    Graphics::AddOverlay(this);
}

void RuntimeConfigEditor::OnDestroy() {
    Graphics::RemoveOverlay(this);
    // Gone while shown, say by a restart typed into the console: the game must not stay frozen.
    if (_isDisplaying) {
        _isDisplaying = false;
        Time::timeScale(1);
    }
}

// The path is left as it was, so reopening returns to the object last shown. Hear and Update use
// _gui and _layout unchecked, which holds because _isDisplaying turns true only here, after both
// exist.
void RuntimeConfigEditor::Show() {
    if (!_gui) {
        _gui = std::make_unique<ImmediateGui>();
        _layout = std::make_unique<ImmediateLayout>(*_gui);
    }
    _gui->ResetInput();
    _isDisplaying = true;
    Time::timeScale(0);
}

// Returns true for events the editor takes. While it is shown that is everything except presses
// and releases of the console key.
bool RuntimeConfigEditor::Hear(const HostEvent& event) {
    using enum HostEvent::Kind;
    if (!_isDisplaying) {
        return false;
    }
    if ((event.kind == KeyDown || event.kind == KeyUp) && event.key == Key::Console) {
        return false;
    }
    _gui->Receive(event);
    return true;
}

void RuntimeConfigEditor::Update() {
    if (!_isDisplaying) {
        return;
    }
    DropDeadPath();
    _screenSize = Application::current().host().screen().size();
    // Begins the layout pass that End closes, and needs _screenSize first because the scale comes
    // from it. A click on "Close" during the pass does not skip End.
    SetStyle();
    DrawContents();
    DrawTip();
    _layout->End();
}

void RuntimeConfigEditor::DrawOverlay(DrawList& list) {
    if (_isDisplaying && _gui) {
        _gui->Draw(list);
    }
}

float RuntimeConfigEditor::ScaleFactor() const {
    // A 1920 by 1080 screen gives max(3.84, 2.16) = 3.84 pixels per unit, so it measures 500 by
    // 281.25 units.
    return std::max(_screenSize.x / LayoutUnits, _screenSize.y / LayoutUnits);
}

void RuntimeConfigEditor::SetStyle() {
    if (!_skin) {
        try {
            _skin = Resources::Load<GuiSkin>(SkinResource);
        } catch (const std::exception& error) {
            // Without a skin there would be no "Close" button, and game time would stand still for good.
            Log::Error("The configuration editor draws in its plain look: {}", error.what());
            _fallbackSkin = std::make_unique<GuiSkin>();
            // _fallbackSkin owns the plain skin that _skin refers to. With _skin set, a failed
            // load is not tried again on the next frame.
            _skin = *_fallbackSkin;
        }
    }
    _layout->Begin(_screenSize, Time::unscaledDeltaTime(), *_skin, ScaleFactor(), _scrollPositon);
}

const GuiStyle* RuntimeConfigEditor::StyleNamed(std::string_view name) const {
    return _skin ? _skin->Find(name) : nullptr;
}

void RuntimeConfigEditor::DrawContents() {
    DrawClose();
    DrawBreadCrubms();
    DrawSelectedObject();
}

void RuntimeConfigEditor::DrawClose() {
    if (_layout->Button("Close")) {
        _isDisplaying = false;
        Time::timeScale(1);
    }
}

void RuntimeConfigEditor::DrawBreadCrubms() {
    // With one step the root buttons remain, so another asset can be picked directly; "Back" and
    // the trail appear from the second step on.
    if (_path.size() < 2) {
        DrawRootButtons();
    } else {
        DrawPath();
    }
}

void RuntimeConfigEditor::DrawRootButtons() {
    _layout->BeginHorizontal(true);
    for (const Ref<Asset>& asset : _configFies->assets) {
        if (!asset) {
            continue;
        }
        _layout->PushId(asset->name());
        if (_layout->Button(asset->name(), !IsSelected(asset.get()))) {
            _path.clear();
            Select(*asset, asset->name());
        }
        _layout->PopId();
    }
    _layout->EndHorizontal();
}

void RuntimeConfigEditor::DrawPath() {
    _layout->BeginVertical(StyleNamed("group"));
    if (_layout->Button("Back")) {
        // At least two steps exist here, so this never empties the path, and the labels below
        // already show the shortened trail.
        _path.pop_back();
    }
    _layout->BeginHorizontal(true);
    for (const Selection& selection : _path) {
        _layout->Label(selection.name + " > ");
    }
    _layout->EndHorizontal();
    _layout->EndVertical();
}

void RuntimeConfigEditor::DrawSelectedObject() {
    if (_path.empty()) {
        return;
    }
    // A copy, since a click below may change the path.
    const Selection shown = _path.back();
    std::vector<std::string> names;
    const std::vector<Field> fields = FieldsOf(shown, names);
    _layout->BeginVertical(StyleNamed("group"));
    for (const Field& field : fields) {
        DrawField(field);
    }
    _layout->EndVertical();
}

void RuntimeConfigEditor::DrawField(const Field& field) {
    // Rows repeat captions such as "Edit" and "?", so the field's name keeps their controls apart.
    _layout->PushId(field.name);
    // A portrait screen is narrow in layout units, so a long row goes on below rather than past the edge.
    _layout->BeginHorizontal(true);
    const std::vector<ConfigEditor::ITypeDrawer*> drawers = _drawers.all();
    const auto drawer = std::ranges::find_if(
        drawers, [&field](const ConfigEditor::ITypeDrawer* each) { return each->IsSupporting(*field.type); });
    if (drawer == drawers.end()) {
        _layout->Label(field.name);
        _layout->Label("Type not supported");
    } else {
        (*drawer)->Draw(*this, field);
        DrawTooltipButton(field);
    }
    _layout->EndHorizontal();
    _layout->PopId();
}

void RuntimeConfigEditor::DrawTooltipButton(const Field& field) {
    if (field.tooltip.empty()) {
        return;
    }
    // The end is set in real time because game time stands still while the editor is shown.
    if (_layout->Button("?", true, StyleNamed("help"))) {
        AddTip(ConfigEditor::Tooltip(fmt::format("{}\n{}", field.name, field.tooltip),
                                     Time::realtimeSinceStartup() + TipSeconds));
    }
}

void RuntimeConfigEditor::DrawTip() {
    if (!_tip) {
        return;
    }
    if (Time::realtimeSinceStartup() < _tip->endTime()) {
        _layout->Box(_tip->position(), _tip->text(), StyleNamed("tooltip"));
    } else {
        _tip.reset();
    }
}

void RuntimeConfigEditor::AddTip(ConfigEditor::Tooltip tip) {
    _tip = std::move(tip);
}

void RuntimeConfigEditor::Select(Object& asset, std::string name) {
    _path.push_back({std::move(name), Ref<Object>(asset), nullptr, &asset});
}

// The new step takes over the owner of the step before it, so DropDeadPath notices when the asset
// that holds the value has gone.
void RuntimeConfigEditor::Select(const ValueType& type, void* value, std::string name) {
    if (_path.empty()) {
        throw Error("A part of an asset was selected with no asset shown.");
    }
    _path.push_back({std::move(name), _path.back().owner, &type, value});
}

bool RuntimeConfigEditor::IsSelected(const void* value) const {
    return !_path.empty() && _path.back().value == value;
}

void RuntimeConfigEditor::DropDeadPath() {
    if (std::ranges::any_of(_path, [](const Selection& selection) { return !selection.owner; })) {
        _path.clear();
    }
}

void RuntimeConfigEditor::DrawPrimitiveInputField(const Field& field) {
    const std::string text = TextOf(*field.type, field.address);
    const std::string typed = _layout->TextField(text);
    if (typed == text || typed.empty()) {
        return;
    }
    if (field.type->kind == ValueKind::Int) {
        const std::optional<int> number = Parse<int>(typed);
        if (number && Keeps(field, *number)) {
            *static_cast<int*>(field.address) = *number;
        }
    } else if (field.type->kind == ValueKind::Float) {
        const std::optional<float> number = Parse<float>(typed);
        if (number && Keeps(field, *number)) {
            *static_cast<float*>(field.address) = *number;
        }
    }
}

} // namespace Kelmaro::Common
