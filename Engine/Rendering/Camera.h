#pragma once

#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

/// An orthographic view along its object's +z. It always shows the whole design area: a taller window sees more
/// above and below, and a wider one gets bars at the sides.
class Camera final : public Behaviour {
public:
    /// The first enabled camera whose object is tagged "MainCamera"; empty when there is none.
    static Ref<Camera> main();

    void Describe(Fields& fields) override;

    /// x and y are screen pixels from the lower left; z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    /// The pixels that it draws: Viewport::column(), or all of a target whose size is not the screen's.
    Rect pixelRect() const;
    /// What it sees, in world units.
    Vector2 viewSize() const;
    Matrix4 viewProjection() const;

    /// Draws into `targetTexture` now, enabled or not. Does nothing without a target or a graphics device.
    void Render();

    /// Half the height of the design area, in world units.
    float orthographicSize = 4.8f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000;
    /// Cameras are drawn from the lowest depth up.
    float depth = 0;
    bool clearsBackground = true;
    Color backgroundColor = Color::Black();
    LayerMask cullingMask = LayerMask::Everything();
    /// Empty for the screen.
    Ref<RenderTexture> targetTexture;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
