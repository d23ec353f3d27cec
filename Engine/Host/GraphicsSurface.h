#pragma once

namespace Engine {

/// An OpenGL ES 3 context, and the window that it draws into if there is one. The window needs a depth buffer.
class GraphicsSurface {
public:
    virtual ~GraphicsSurface() = default;

    virtual void MakeCurrent() = 0;
    /// Frames are drawn only while this is true; captures and render textures work either way.
    virtual bool isShown() const = 0;
    virtual void Present() = 0;
};

} // namespace Engine
