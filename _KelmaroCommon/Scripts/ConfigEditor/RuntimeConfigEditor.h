#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Rendering/Graphics.h"
#include "_KelmaroCommon/Scripts/ConfigEditor/ITypeDrawer.h"
#include "_KelmaroCommon/Scripts/ConfigEditor/Tooltip.h"

#include <optional>

namespace Engine {
class GuiSkin;
class ImmediateGui;
class ImmediateLayout;
struct GuiStyle;
struct HostEvent;
} // namespace Engine

namespace Kelmaro::Common {

/// The configuration assets that the editor offers at its root, in order.
class ConfigFileList final : public Tracked {
public:
    explicit ConfigFileList(std::vector<Ref<Asset>> files) : assets(std::move(files)) {}

    std::vector<Ref<Asset>> assets;
};

/// A development tool over the running game: browse the configuration assets and change their values in memory,
/// where they last until the application ends. The console command "ShowConfigEditor" opens it and stops game time;
/// its "Close" button hides it and lets time run again.
class RuntimeConfigEditor final : public Behaviour, public IOverlay {
public:
    /// One step of the path: what is shown, and the label it has there.
    struct Selection {
        std::string name;
        /// The asset shown, or the one that holds the record or list shown.
        Ref<Object> owner;
        /// Null when the owner itself is shown.
        const ValueType* type = nullptr;
        void* value = nullptr;
    };

    static constexpr std::string_view SkinResource = "Config/RuntimeConfigEditorSkin.json";
    /// The layout is made for a screen of this many units across its longer side.
    static constexpr float LayoutUnits = 500;
    static constexpr float TipSeconds = 3;
    /// Of the label before each component of a vector.
    static constexpr float ComponentLabelWidth = 20;
    static constexpr int OverlayOrder = 900'000;

    RuntimeConfigEditor();
    ~RuntimeConfigEditor() override;

    int fontSize = 20;

    void Show();
    bool isDisplaying() const { return _isDisplaying; }

    void DrawContents();
    void SetStyle();
    void DrawTip();

    /// Shows an asset next, below what is shown now.
    void Select(Object& asset, std::string name);
    /// Shows a record or a list of the object shown now.
    void Select(const ValueType& type, void* value, std::string name);
    bool IsSelected(const void* value) const;
    void AddTip(ConfigEditor::Tooltip tip);
    /// A text field over a number; typed text that is empty, does not convert, or breaks the field's rule changes
    /// nothing.
    void DrawPrimitiveInputField(const Field& field);

    const std::vector<Selection>& path() const { return _path; }
    Engine::ImmediateLayout& layout() { return *_layout; }
    /// Screen pixels per layout unit.
    float ScaleFactor() const;
    const Engine::GuiStyle* StyleNamed(std::string_view name) const;

    int overlayOrder() const override { return OverlayOrder; }
    bool coversWholeWindow() const override { return true; }
    void DrawOverlay(DrawList& list) override;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool Hear(const HostEvent& event);
    void DrawClose();
    void DrawBreadCrubms();
    void DrawRootButtons();
    void DrawPath();
    void DrawSelectedObject();
    void DrawField(const Field& field);
    void DrawTooltipButton(const Field& field);
    /// Empties the path when what it holds has gone.
    void DropDeadPath();

    Injected<ConfigFileList> _configFies{this};
    InjectedList<ConfigEditor::ITypeDrawer> _drawers{this};
    bool _isDisplaying = false;
    Ref<Engine::GuiSkin> _skin;
    std::vector<Selection> _path;
    std::optional<ConfigEditor::Tooltip> _tip;
    Vector2 _scrollPositon;

    std::unique_ptr<Engine::GuiSkin> _fallbackSkin;
    std::unique_ptr<Engine::ImmediateGui> _gui;
    std::unique_ptr<Engine::ImmediateLayout> _layout;
    /// The screen's size for this frame's pass.
    Vector2 _screenSize;
};

} // namespace Kelmaro::Common
