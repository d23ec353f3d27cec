#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/PerApplication.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Graphics.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ImGuiInputTextCallbackData;

namespace Engine {

struct HostEvent;
class ImmediateGui;

/// The in-game debug console: the log, and a line on which the registered commands are typed, with history and Tab
/// completion. The backquote key opens and closes it; while it is open the pointer and the keys are its own.
class DebugConsole final : public Module, public Tracked, public IOverlay {
public:
    struct Line {
        LogLevel level = LogLevel::Info;
        std::string text;
    };

    static constexpr int OverlayOrder = 1'000'000;
    /// In design pixels.
    static constexpr float TextSize = 36;
    static constexpr size_t MostLines = 500;
    static constexpr size_t MostHistory = 100;

    /// Makes the running application's console, closed, and has it hear the keys and the log. Again changes nothing.
    static DebugConsole& Install();

    DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;
    ~DebugConsole() override;

    bool isOpen() const { return _isOpen; }
    void Open();
    void Close();

    /// What it shows above the typed line, oldest first.
    const std::vector<Line>& lines() const { return _lines; }
    const std::string& typedLine() const { return _typed; }

    void RunPhase(FramePhase phase) override;
    int overlayOrder() const override { return OverlayOrder; }
    bool coversWholeWindow() const override { return true; }
    void DrawOverlay(DrawList& list) override;

private:
    bool Hear(const HostEvent& event);
    void AddLine(LogLevel level, std::string text);
    void Layout(Vector2 screenSize);
    void Submit();
    static int OnFieldEvent(ImGuiInputTextCallbackData* data);
    void Complete(ImGuiInputTextCallbackData& data);
    void BrowseHistory(ImGuiInputTextCallbackData& data, bool isBack);

    std::unique_ptr<ImmediateGui> _gui;
    /// Reserved whole at the start, so that a full log holds the same memory however long the application runs.
    std::vector<Line> _lines;
    std::vector<std::string> _history;
    /// Set while an entry of the history is shown; `_draft` holds what was typed before.
    std::optional<size_t> _historyPosition;
    std::string _draft;
    std::string _typed;
    bool _isInstalled = false;
    bool _isOpen = false;
    bool _scrollsToEnd = false;
    /// As it stood at the end of the last frame.
    bool _isFieldActive = false;
};

} // namespace Engine
