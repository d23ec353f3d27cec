#pragma once

#include "Engine/Host/Host.h"

#include <deque>
#include <memory>

struct ImGuiContext;

namespace Engine {

class Bitmap;
class DrawList;

/// An immediate-mode interface context that hears host events and draws through a DrawList in screen pixels.
/// Between BeginFrame and EndFrame its owner lays out its windows with the immediate-mode calls.
class ImmediateGui final {
public:
    ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;
    ~ImmediateGui();

    /// Heard at the next frame. A press and release within one frame are heard over two, so that none is lost.
    void Receive(const HostEvent& event);
    /// Lets go of every key and button, and forgets what has not been heard yet.
    void ResetInput();

    /// `fontPixels` is the height of its text in screen pixels; a change rebuilds the font. While `keysWait`, key
    /// and character events (and all behind them) stay queued, for a field that takes focus only this frame.
    void BeginFrame(Vector2 screenSize, float deltaSeconds, float fontPixels, bool keysWait = false);
    void EndFrame();
    /// The latest finished frame; nothing after ResetInput until the next one ends.
    void Draw(DrawList& list) const;

    /// Makes this the context that the immediate-mode calls reach.
    void MakeCurrent() const;

private:
    void BuildFont(float pixels);
    void HearQueuedEvents(float screenHeight, bool keysWait);

    ImGuiContext* _context = nullptr;
    std::unique_ptr<Bitmap> _fontAtlas;
    std::deque<HostEvent> _queue;
    float _fontPixels = 0;
    bool _isInFrame = false;
    bool _hasFrame = false;
};

} // namespace Engine
