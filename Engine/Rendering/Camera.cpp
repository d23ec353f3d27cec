/*
 * Decides what part of the world a camera shows and converts between screen pixels and world
 * points. HalfView and pixelRect feed the projection as well as both conversions, so a point maps
 * to the pixel where it is drawn; a change to either must serve all of them. Enabling a camera
 * adds it to the application's FrameRenderer, whose list main() searches, and disabling removes
 * it.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Host/Screen.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/FrameRenderer.h"
#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/Viewport.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

/// Half the width and height that a camera sees, so that the whole design area fits its rectangle.
Vector2 HalfView(float orthographicSize, Rect pixels) {
    const float designAspect = Viewport::DesignSize.x / Viewport::DesignSize.y;
    // A rectangle without height would divide by zero, so it counts as having the design's shape.
    const float aspect = pixels.height > 0 ? pixels.width / pixels.height : designAspect;
    // With size 5 and a design aspect of 0.5, a square rectangle gets half extents 5x5. One of
    // aspect 0.25 keeps the design's half width of 2.5 and grows to a half height of 10.
    if (aspect > designAspect) {
        return {orthographicSize * aspect, orthographicSize};
    }
    const float halfWidth = orthographicSize * designAspect;
    return {halfWidth, halfWidth / aspect};
}

} // namespace

Ref<Camera> Camera::main() {
    for (const Ref<Camera>& camera : PerApplication<FrameRenderer>().cameras()) {
        if (camera->gameObject()->tag() == "MainCamera") {
            return camera;
        }
    }
    return {};
}

void Camera::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("orthographicSize", orthographicSize).Above(0);
    fields.Add("nearClipPlane", nearClipPlane);
    fields.Add("farClipPlane", farClipPlane);
    fields.Add("depth", depth);
    fields.Add("clearsBackground", clearsBackground);
    fields.Add("backgroundColor", backgroundColor);
    fields.Add("cullingMask", cullingMask);
    fields.Add("targetTexture", targetTexture);
}

void Camera::OnEnable() {
    PerApplication<FrameRenderer>().Add(*this);
}

void Camera::OnDisable() {
    PerApplication<FrameRenderer>().Remove(*this);
}

Rect Camera::pixelRect() const {
    if (targetTexture) {
        const Vector2 size{targetTexture->width, targetTexture->height};
        // A target of the screen's own size falls through to the screen's column, so both pictures
        // share one layout.
        if (size != Screen::size()) {
            return {0, 0, size.x, size.y};
        }
    }
    return Viewport::column();
}

Vector2 Camera::viewSize() const {
    return HalfView(orthographicSize, pixelRect()) * 2.0f;
}

Matrix4 Camera::viewProjection() const {
    const Vector2 half = HalfView(orthographicSize, pixelRect());
    const Matrix4 projection = glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    // The object's scale is left out, so scaling a camera's object does not zoom the view.
    const Matrix4 placement =
        glm::translate(Matrix4{1}, transform()->position()) * glm::mat4_cast(transform()->rotation());
    // The camera looks along its +z, while the projection expects to look along -z.
    return projection * glm::scale(Matrix4{1}, {1, 1, -1}) * glm::inverse(placement);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    const Vector2 half = HalfView(orthographicSize, pixels);
    // The rectangle's middle gives 0.5, which becomes local 0. Points outside are not clamped and
    // give positions beyond the view; the lower limit of 1 avoids dividing by an empty rectangle's
    // size.
    const Vector2 fraction = (Vector2{screen} - pixels.min()) / glm::max(pixels.size(), Vector2{1});
    const Vector3 local{(fraction * 2.0f - 1.0f) * half, screen.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Rect pixels = pixelRect();
    const Vector2 half = HalfView(orthographicSize, pixels);
    // Undoes ScreenToWorldPoint step by step: a local x equal to `half.x` gives fraction 1, the
    // right edge.
    const Vector3 local = glm::inverse(transform()->rotation()) * (world - transform()->position());
    const Vector2 fraction = (Vector2{local} / half + 1.0f) / 2.0f;
    return {pixels.min() + fraction * pixels.size(), local.z};
}

void Camera::Render() {
    GraphicsDevice* device = GraphicsDevice::current();
    if (!device || !targetTexture) {
        return;
    }
    PerApplication<FrameRenderer>().RenderCamera(*device, *this, Screen::size());
    // Unbinds the camera's texture, so that later drawing does not land in it.
    device->BindTarget(nullptr, Screen::size());
}

} // namespace Engine
