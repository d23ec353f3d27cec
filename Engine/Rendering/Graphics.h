#pragma once

#include "Engine/Core/Ref.h"

#include <filesystem>

namespace Engine {

class Bitmap;
class DrawList;

/// Something drawn in screen pixels after all cameras, such as a canvas or the console. Implement it on a Tracked.
class IOverlay {
public:
    virtual ~IOverlay() = default;

    /// Lower orders are drawn first; equal ones in the order they were added.
    virtual int overlayOrder() const = 0;
    /// False clips it to Viewport::column().
    virtual bool coversWholeWindow() const { return false; }
    /// Never called without a graphics device, so it must change nothing that the game can see.
    virtual void DrawOverlay(DrawList& list) = 0;
};

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int atlasPages = 0;
};

/// The picture as a whole.
namespace Graphics {

/// False on a host that cannot draw.
bool hasDevice();

/// It is drawn until it is removed or gone. Adding it again changes nothing.
void AddOverlay(Ref<IOverlay> overlay);
void RemoveOverlay(Ref<IOverlay> overlay);

/// Draws cameras and overlays as they stand now, into a bitmap of the screen's size. Throws without a device.
void CaptureScreen(Bitmap& into);
void SaveScreenshot(const std::filesystem::path& pngFile);
/// Of the latest frame or capture.
FrameStatistics statistics();

} // namespace Graphics

} // namespace Engine
