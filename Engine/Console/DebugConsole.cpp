/*
 * Shows the log and a command line over the running application. Install hooks the console to the
 * input filter, the log and the overlays. While it is open, Hear passes events to the gui, and
 * RunPhase lays out one frame from them in the input phase; DrawOverlay later draws that finished
 * frame. Enter leads to Submit, which runs the line through the command registry, and what the
 * command logs comes back through AddLine. The gui exists only from the first Open on, so code
 * that uses it must check for that or for the console being open.
 */
#include "Engine/Console/DebugConsole.h"

#include "Engine/Console/CommandRegistry.h"
#include "Engine/Console/ImmediateGui.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Viewport.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cctype>
#include <cfloat>
#include <cmath>

namespace Engine {
namespace {

/// Of the screen's height, from the top.
constexpr float ConsoleHeight = 0.5f;

ImVec4 TextColor(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return {1.0f, 0.82f, 0.35f, 1};
    case LogLevel::Error:
        return {1.0f, 0.45f, 0.42f, 1};
    case LogLevel::Info:
        break;
    }
    return {0.88f, 0.9f, 0.92f, 1};
}

// The result is a view into the given text and lasts no longer than it. For two blanks followed by
// "AddCoins 5" and one more blank, first is 2, the last other character is at 11, and the length
// is 10.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// Completions match without regard to case, so their common start is measured the same way.
size_t CommonStart(const std::vector<std::string>& lines) {
    // There must be at least one line. The length starts at the first line's and can only shrink:
    // AddCoins and AddCrates give 4.
    size_t length = lines.front().size();
    for (const std::string& line : lines) {
        size_t same = 0;
        while (same < length && same < line.size() &&
               std::tolower(static_cast<unsigned char>(line[same])) ==
                   std::tolower(static_cast<unsigned char>(lines.front()[same]))) {
            ++same;
        }
        length = same;
    }
    return length;
}

// During a callback ImGui edits its own buffer, so the change goes through the callback data and
// not through _typed. The cursor ends up behind the inserted text.
void ReplaceField(ImGuiInputTextCallbackData& data, const std::string& text) {
    data.DeleteChars(0, data.BufTextLen);
    data.InsertChars(0, text.c_str());
}

} // namespace

DebugConsole& DebugConsole::Install() {
    DebugConsole& console = PerApplication<DebugConsole>();
    // The flag is set by the same step that tests it, so a second call adds no second filter,
    // listener or overlay.
    if (!std::exchange(console._isInstalled, true)) {
        Input::AddFilter(console, [&console](const HostEvent& event) { return console.Hear(event); });
        Log::written().Add(
            &console, [&console](LogLevel level, std::string_view line) { console.AddLine(level, std::string(line)); });
        Graphics::AddOverlay(&console);
    }
    return console;
}

DebugConsole::DebugConsole() {
    _lines.reserve(MostLines);
}
// Defined here because the header only declares ImmediateGui, and destroying the pointer to it
// needs the whole type.
DebugConsole::~DebugConsole() = default;

void DebugConsole::Open() {
    // Made at the first opening, so a console that stays closed costs no ImGui context and no font
    // atlas.
    if (!_gui) {
        _gui = std::make_unique<ImmediateGui>();
    }
    _gui->ResetInput();
    _isOpen = true;
    // Makes typed keys wait until the field has the focus; otherwise the first characters after
    // opening would be lost.
    _isFieldActive = false;
    _scrollsToEnd = true;
}

// May be called before the first Open, when there is no gui yet. The log, the history and the
// typed line are kept.
void DebugConsole::Close() {
    _isOpen = false;
    if (_gui) {
        _gui->ResetInput();
    }
}

bool DebugConsole::Hear(const HostEvent& event) {
    using enum HostEvent::Kind;
    const bool isKey = event.kind == KeyDown || event.kind == KeyUp;
    // Both the press and the release are claimed, open or closed, but only the press toggles.
    if (isKey && event.key == Key::Console) {
        if (event.kind == KeyDown) {
            _isOpen ? Close() : Open();
        }
        return true;
    }
    if (!_isOpen) {
        return false;
    }
    if (event.kind == KeyDown && event.key == Key::Back) {
        Close();
    } else {
        _gui->Receive(event);
    }
    return true;
}

// Lines are collected while the console is closed too, so that they are there when it opens.
void DebugConsole::AddLine(LogLevel level, std::string text) {
    // A deque at its limit would allocate a block every few lines and, once, a larger index of its blocks; moving
    // a few hundred strings along is cheap beside drawing them.
    if (_lines.size() == MostLines) {
        _lines.erase(_lines.begin());
    }
    _lines.push_back({level, std::move(text)});
}

void DebugConsole::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Input || !_isOpen) {
        return;
    }
    const Vector2 screenSize = Application::current().host().screen().size();
    // Whole pixels, since the gui rebuilds its font atlas for each new size: at a density of 0.33,
    // 36 becomes 11.88 and then 12.
    const float fontPixels = std::max(std::round(TextSize * Viewport::density()), 1.0f);
    _gui->BeginFrame(screenSize, Time::unscaledDeltaTime(), fontPixels, !_isFieldActive);
    Layout(screenSize);
    _gui->EndFrame();
}

void DebugConsole::DrawOverlay(DrawList& list) {
    // An open console has its gui, so this test also guards the pointer.
    if (_isOpen) {
        _gui->Draw(list);
    }
}

void DebugConsole::Layout(Vector2 screenSize) {
    constexpr ImGuiWindowFlags WindowFlags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
    constexpr ImGuiInputTextFlags FieldFlags = ImGuiInputTextFlags_EnterReturnsTrue |
                                               ImGuiInputTextFlags_CallbackCompletion |
                                               ImGuiInputTextFlags_CallbackHistory;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({screenSize.x, std::round(screenSize.y * ConsoleHeight)});
    ImGui::SetNextWindowBgAlpha(0.88f);
    if (ImGui::Begin("Console", nullptr, WindowFlags)) {
        // The negative height leaves one row free below the log for the typed line.
        ImGui::BeginChild("Log", {0, -ImGui::GetFrameHeightWithSpacing()});
        ImGui::PushTextWrapPos(0);
        for (const Line& line : _lines) {
            ImGui::PushStyleColor(ImGuiCol_Text, TextColor(line.level));
            ImGui::TextUnformatted(line.text.data(), line.text.data() + line.text.size());
            ImGui::PopStyleColor();
        }
        ImGui::PopTextWrapPos();
        // It follows new lines unless the reader has scrolled back.
        if (std::exchange(_scrollsToEnd, false) || ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
            // The cursor stands behind the last line here, and 1 puts that spot at the bottom of
            // the view.
            ImGui::SetScrollHereY(1);
        }
        ImGui::EndChild();

        ImGui::TextUnformatted(">");
        ImGui::SameLine();
        ImGui::SetNextItemWidth(-FLT_MIN);
        const bool isSubmitted = ImGui::InputText("##Command", &_typed, FieldFlags, &OnFieldEvent, this);
        // Asks about the item drawn last, so it must directly follow the field. Submit may then
        // clear it.
        _isFieldActive = ImGui::IsItemActive();
        if (isSubmitted) {
            Submit();
        }
        // Typing always goes to the line, whatever was clicked; dragging the scroll bar is let be.
        if (!_isFieldActive && !ImGui::IsAnyItemActive()) {
            // Minus one means the field just drawn. The focus arrives in a later frame, and
            // RunPhase holds the keys back until then.
            ImGui::SetKeyboardFocusHere(-1);
        }
    }
    // ImGui wants End for each Begin, even one that returned false.
    ImGui::End();
}

void DebugConsole::Submit() {
    // A copy, since Trimmed gives a view into _typed, which is cleared next.
    const std::string line(Trimmed(_typed));
    _typed.clear();
    _draft.clear();
    _historyPosition.reset();
    _isFieldActive = false;
    if (line.empty()) {
        return;
    }
    // Only a repeat of the newest entry is left out; the same line further back may stand twice.
    if (_history.empty() || _history.back() != line) {
        _history.push_back(line);
        if (_history.size() > MostHistory) {
            _history.erase(_history.begin());
        }
    }
    _scrollsToEnd = true;
    // Echoed before it runs, so that the command's own output stands below it.
    Log::Info("> {}", line);
    Commands().Execute(line);
}

int DebugConsole::OnFieldEvent(ImGuiInputTextCallbackData* data) {
    // ImGui takes a plain function, so the console comes back through the pointer that Layout
    // passed along.
    DebugConsole& console = *static_cast<DebugConsole*>(data->UserData);
    if (data->EventFlag == ImGuiInputTextFlags_CallbackCompletion) {
        console.Complete(*data);
    } else if (data->EventFlag == ImGuiInputTextFlags_CallbackHistory) {
        console.BrowseHistory(*data, data->EventKey == ImGuiKey_UpArrow);
    }
    return 0;
}

void DebugConsole::Complete(ImGuiInputTextCallbackData& data) {
    const std::string typed(data.Buf, static_cast<size_t>(data.BufTextLen));
    const std::vector<std::string> lines = Commands().Complete(typed);
    if (lines.empty()) {
        return;
    }
    if (lines.size() == 1) {
        // The blank lets the next Tab offer the choices of the next argument at once.
        ReplaceField(data, lines.front() + " ");
        return;
    }
    // With AddCoins and AddCrates, "add" becomes "AddC". The typed size is the least length kept:
    // for "ChangeSkin R", with Red listed first and a quoted "Royal Blue" after it, the common
    // start is 11 characters, and the R would be lost.
    ReplaceField(data, lines.front().substr(0, std::max(CommonStart(lines), typed.size())));
    // Without a blank, npos + 1 wraps to 0, and the whole line is listed.
    const size_t lastWord = typed.find_last_of(" \t") + 1;
    std::string choices;
    for (const std::string& line : lines) {
        choices += (choices.empty() ? "" : "   ") + line.substr(std::min(lastWord, line.size()));
    }
    // Added straight to the console's lines, so the choices do not go through the log.
    AddLine(LogLevel::Info, std::move(choices));
    _scrollsToEnd = true;
}

// No position means that the draft is shown. With three entries, going back shows 2, 1, 0 and
// stays at 0; going forward shows 1, 2 and then the draft. Submit resets the position before it
// trims the history, so the index stays valid.
void DebugConsole::BrowseHistory(ImGuiInputTextCallbackData& data, bool isBack) {
    if (_history.empty()) {
        return;
    }
    if (!_historyPosition) {
        if (!isBack) {
            return;
        }
        _draft.assign(data.Buf, static_cast<size_t>(data.BufTextLen));
        _historyPosition = _history.size() - 1;
    } else if (isBack) {
        _historyPosition = *_historyPosition > 0 ? *_historyPosition - 1 : 0;
    } else if (*_historyPosition + 1 < _history.size()) {
        ++*_historyPosition;
    } else {
        _historyPosition.reset();
    }
    ReplaceField(data, _historyPosition ? _history[*_historyPosition] : _draft);
}

} // namespace Engine
