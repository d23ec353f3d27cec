/*
 * Runs an ImGui context of its own on queued host events and turns its output into the engine's
 * triangles. Receive only queues; BeginFrame builds the font if its size changed, applies as many
 * events as one frame can show and starts the frame. Controls are made between BeginFrame and
 * EndFrame, and Draw then converts the last finished frame. ImGui works on whichever context is
 * current, so this one must be made current before its state is touched. Heights are flipped on
 * the way in and out, because ImGui counts from the top and the engine from the bottom.
 */
#include "Engine/Console/ImmediateGui.h"

#include "Engine/Core/PerApplication.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Text/FontLibrary.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <filesystem>

namespace Engine {
namespace {

// Sizes the table of changed keys that SlotOf indexes, which relies on End being the highest key.
constexpr int KeyCount = static_cast<int>(Key::End) + 1;
/// The size at which the interface's paddings and borders were designed.
constexpr float BaseFontPixels = 13;
// ImGui expects time to pass between frames, so a step of 0 seconds is passed on as a millisecond.
constexpr float ShortestFrame = 1.0f / 1000;

int SlotOf(Key key) {
    return static_cast<int>(key);
}

// The engine's key numbers serve as slots in KeysDown; this tells ImGui which slot holds each key
// that it acts on itself.
void MapKeys(ImGuiIO& io) {
    const std::array<std::pair<ImGuiKey_, Key>, 11> map{{
        {ImGuiKey_Tab, Key::Tab},
        {ImGuiKey_LeftArrow, Key::Left},
        {ImGuiKey_RightArrow, Key::Right},
        {ImGuiKey_UpArrow, Key::Up},
        {ImGuiKey_DownArrow, Key::Down},
        {ImGuiKey_Home, Key::Home},
        {ImGuiKey_End, Key::End},
        {ImGuiKey_Delete, Key::Delete},
        {ImGuiKey_Backspace, Key::Backspace},
        {ImGuiKey_Enter, Key::Enter},
        {ImGuiKey_Escape, Key::Back},
    }};
    for (const auto& [guiKey, key] : map) {
        io.KeyMap[guiKey] = SlotOf(key);
    }
}

// On a screen 1080 high, a height of 1000 from the bottom becomes 80 from the top.
ImVec2 FromScreen(Vector2 position, float screenHeight) {
    return {position.x, screenHeight - position.y};
}

Color ColorOf(ImU32 packed) {
    const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xff) / 255; };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT), channel(IM_COL32_A_SHIFT)};
}

/// Puts back the context that was current, for work done outside this gui's frame: another gui may be in the
/// middle of its own, as the console is when a command it runs opens a tool.
class KeepCurrentContext {
public:
    KeepCurrentContext() : _previous(ImGui::GetCurrentContext()) {}
    KeepCurrentContext(const KeepCurrentContext&) = delete;
    KeepCurrentContext& operator=(const KeepCurrentContext&) = delete;
    ~KeepCurrentContext() { ImGui::SetCurrentContext(_previous); }

private:
    ImGuiContext* _previous;
};

} // namespace

ImmediateGui::ImmediateGui() : _fontAtlas(std::make_unique<Bitmap>()) {
    const KeepCurrentContext keep;
    _context = ImGui::CreateContext();
    // CreateContext does not replace a context that is already current, so without this the
    // settings below would land in another gui's.
    MakeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the interface is kept between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    MapKeys(io);
}

ImmediateGui::~ImmediateGui() {
    // Another gui's context is put back; if this one was current, none is afterwards, since the
    // pointer would lead to a destroyed context.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::DestroyContext(_context);
    ImGui::SetCurrentContext(previous == _context ? nullptr : previous);
}

void ImmediateGui::MakeCurrent() const {
    ImGui::SetCurrentContext(_context);
}

void ImmediateGui::Receive(const HostEvent& event) {
    _queue.push_back(event);
}

void ImmediateGui::ResetInput() {
    const KeepCurrentContext keep;
    MakeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    // Whatever was held or waiting is forgotten. A key whose release went elsewhere would
    // otherwise seem held down for good.
    _queue.clear();
    std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
    std::fill(std::begin(io.MouseDown), std::end(io.MouseDown), false);
    // ImGui's sign for having no pointer position.
    io.MousePos = {-FLT_MAX, -FLT_MAX};
    io.MouseWheel = 0;
    io.MouseWheelH = 0;
    io.ClearInputCharacters();
    // Keeps Draw from showing the picture of an earlier session before a new frame is finished.
    _hasFrame = false;
}

void ImmediateGui::BeginFrame(Vector2 screenSize, float deltaSeconds, float fontPixels, bool keysWait) {
    MakeCurrent();
    // A frame may have been left open, as when an exception skipped EndFrame. It is finished
    // first, since ImGui locks the font atlas during a frame and BuildFont must change it.
    if (_isInFrame) {
        EndFrame();
    }
    if (fontPixels != _fontPixels) {
        BuildFont(fontPixels);
    }
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {std::max(screenSize.x, 1.0f), std::max(screenSize.y, 1.0f)};
    io.DeltaTime = std::max(deltaSeconds, ShortestFrame);
    // NewFrame works out presses and clicks from the state set here, so the events must come
    // first.
    HearQueuedEvents(screenSize.y, keysWait);
    ImGui::NewFrame();
    _isInFrame = true;
}

void ImmediateGui::EndFrame() {
    MakeCurrent();
    // Ends the frame and makes the draw data, which stays valid until the next NewFrame.
    ImGui::Render();
    _isInFrame = false;
    _hasFrame = true;
}

void ImmediateGui::HearQueuedEvents(float screenHeight, bool keysWait) {
    using enum HostEvent::Kind;
    ImGuiIO& io = ImGui::GetIO();
    std::array<bool, KeyCount> changedKeys{};
    bool hasChangedKey = false;
    bool hasChangedButton = false;
    // The interface reads state, not events: a change that would undo one made this frame waits for the next.
    while (!_queue.empty()) {
        const HostEvent& event = _queue.front();
        // Returning leaves this event and all behind it in the queue, pointer events included, so
        // their order is kept.
        if (keysWait && (event.kind == KeyDown || event.kind == KeyUp || event.kind == Text)) {
            return;
        }
        if (event.kind == KeyDown || event.kind == KeyUp) {
            const int slot = SlotOf(event.key);
            const bool isDown = event.kind == KeyDown;
            if (io.KeysDown[slot] != isDown) {
                // When Enter goes down and up between two frames, this frame sees it down and the
                // next sees it up. Applied together, the two would cancel out and the press would
                // go unseen.
                if (changedKeys[slot]) {
                    return;
                }
                changedKeys[slot] = true;
                hasChangedKey = true;
                io.KeysDown[slot] = isDown;
            }
        } else if (event.kind == Text) {
            // A field takes the frame's characters before its keys, so characters typed after a key wait.
            if (hasChangedKey) {
                return;
            }
            std::string text = event.text;
            // The key that opens and closes the console types nothing into it.
            std::erase(text, '`');
            io.AddInputCharactersUTF8(text.c_str());
        } else if (event.kind == PointerDown || event.kind == PointerUp || event.kind == PointerMove) {
            // After a press or release even a move waits, so that the click counts at the place
            // where it happened. Moves before it are merged, and the last position holds.
            if (hasChangedButton) {
                return;
            }
            io.MousePos = FromScreen(event.position, screenHeight);
            if (event.kind != PointerMove && io.MouseDown[0] != (event.kind == PointerDown)) {
                io.MouseDown[0] = event.kind == PointerDown;
                hasChangedButton = true;
            }
        } else if (event.kind == Scroll) {
            // Several scrolls in one frame add up; ImGui zeroes the wheel when the frame ends.
            io.MouseWheelH += event.position.x;
            io.MouseWheel += event.position.y;
        }
        // Removed only once it is fully applied: each early return above leaves the event first in
        // line for the next frame.
        _queue.pop_front();
    }
}

void ImmediateGui::BuildFont(float pixels) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    ImFontConfig config;
    config.SizePixels = pixels;
    ImFont* font = nullptr;
    // The first listed file that exists on disk is used. Passing an error code keeps an unreadable
    // path from throwing.
    for (const std::string& file : PerApplication<FontLibrary>().files()) {
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            font = io.Fonts->AddFontFromFileTTF(file.c_str(), pixels, &config);
            break;
        }
    }
    // Without a usable file, ImGui's built-in font serves.
    if (!font) {
        io.Fonts->AddFontDefault(&config);
    }

    unsigned char* pixelData = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixelData, &width, &height);
    // The atlas comes top row first; a bitmap keeps its bottom row first.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> rows(rowBytes * static_cast<size_t>(height));
    // With a height of 3, row 0 is filled from source row 2. Draw flips the texture coordinates to
    // match.
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixelData + rowBytes * static_cast<size_t>(height - 1 - row), rowBytes,
                    rows.begin() + static_cast<ptrdiff_t>(rowBytes * static_cast<size_t>(row)));
    }
    _fontAtlas->SetPixels(width, height, rows);
    // Draw knows the atlas again by this pointer.
    io.Fonts->SetTexID(_fontAtlas.get());
    io.Fonts->ClearTexData();

    ImGuiStyle& style = ImGui::GetStyle();
    // Scaling multiplies the sizes that are there, so it must start from fresh ones. Going from 26
    // pixels to 39 would otherwise scale by 2 and then by 3, not by 3 alone.
    style = ImGuiStyle();
    ImGui::StyleColorsDark(&style);
    style.ScaleAllSizes(pixels / BaseFontPixels);
    _fontPixels = pixels;
}

void ImmediateGui::Draw(DrawList& list) const {
    // While a frame is being built there is no finished picture to draw.
    if (!_hasFrame || _isInFrame) {
        return;
    }
    const KeepCurrentContext keep;
    MakeCurrent();
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid) {
        return;
    }
    const float height = data->DisplaySize.y;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    for (int listIndex = 0; listIndex < data->CmdListsCount; ++listIndex) {
        const ImDrawList& commands = *data->CmdLists[listIndex];
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            if (command.UserCallback || command.ElemCount == 0 || clip.z <= clip.x || clip.w <= clip.y) {
                continue;
            }
            // Each command gets only the vertices that it uses, numbered from its lowest.
            const ImDrawIdx* first = commands.IdxBuffer.Data + command.IdxOffset;
            // If a command uses vertices 40 to 42, three are copied and its indices become 0 to 2.
            const auto [lowest, highest] = std::minmax_element(first, first + command.ElemCount);
            vertices.clear();
            for (unsigned index = *lowest; index <= *highest; ++index) {
                // A long list is cut into stretches whose indices start again from 0; VtxOffset
                // says where the stretch begins.
                const ImDrawVert& vertex = commands.VtxBuffer[static_cast<int>(index + command.VtxOffset)];
                vertices.push_back(
                    {{vertex.pos.x, height - vertex.pos.y, 0}, {vertex.uv.x, 1 - vertex.uv.y}, ColorOf(vertex.col)});
            }
            indices.clear();
            for (unsigned element = 0; element < command.ElemCount; ++element) {
                indices.push_back(static_cast<uint16_t>(first[element] - *lowest));
            }
            // A command with any texture other than the font atlas is passed on with none.
            const Bitmap* texture = command.GetTexID() == _fontAtlas.get() ? _fontAtlas.get() : nullptr;
            // ImGui gives two corners; this takes the lower left one and a size. On a height of
            // 1080, a clip from 100 to 400 starts at 680 and is 300 high.
            list.PushClip({clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y});
            list.AddTriangles(vertices, indices, texture);
            list.PopClip();
        }
    }
}

} // namespace Engine
