/*
 * Virtual cameras announce themselves to the application's FrameRenderer while enabled, and the
 * brain asks it in LateUpdate which one is active. The brain then writes that one's position,
 * rotation and size to its own object, or a mix of them and the view it stored when the active one
 * changed. The target is read afresh each frame, so a blend also follows a target that moves.
 */
#include "Engine/Rendering/VirtualCamera.h"

#include "Engine/Core/FrameClock.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FrameRenderer.h"

namespace Engine {

void VirtualCamera::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("priority", _priority);
    fields.Add("orthographicSize", orthographicSize).Above(0);
}

void VirtualCamera::priority(int value) {
    _priority = value;
    // A disabled one only stores the number; OnEnable announces it later.
    if (isActiveAndEnabled()) {
        PerApplication<FrameRenderer>().Touch(*this);
    }
}

void VirtualCamera::OnEnable() {
    PerApplication<FrameRenderer>().Touch(*this);
}

void VirtualCamera::OnDisable() {
    PerApplication<FrameRenderer>().Remove(*this);
}

void CameraBrain::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("blendSeconds", blendSeconds).AtLeast(0);
}

Ref<VirtualCamera> CameraBrain::activeVirtualCamera() const {
    return PerApplication<FrameRenderer>().activeVirtualCamera();
}

void CameraBrain::LateUpdate() {
    const Ref<VirtualCamera> active = activeVirtualCamera();
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!active) {
        // Forgetting the target makes the next camera to appear a cut, not a blend.
        _followed = {};
        return;
    }
    if (active != _followed) {
        // The first camera is cut to; later changes ease over from wherever the view is now.
        if (_followed && blendSeconds > 0) {
            _blendStart = {transform()->position(), transform()->rotation(),
                           camera ? camera->orthographicSize : active->orthographicSize};
            _blendLeft = blendSeconds;
        } else {
            _blendLeft = 0;
        }
        _followed = active;
    }
    View view{active->transform()->position(), active->transform()->rotation(), active->orthographicSize};
    if (_blendLeft > 0) {
        _blendLeft = std::max(_blendLeft - static_cast<float>(PerApplication<FrameClock>().deltaTime), 0.0f);
        const float linear = 1 - _blendLeft / blendSeconds;
        // Smoothstep, which starts and ends slowly. With blendSeconds 0.5 and 0.375 left, linear
        // is 0.25 and eased is 0.0625 * 2.5, about 0.16.
        const float eased = linear * linear * (3 - 2 * linear);
        view.position = LerpUnclamped(_blendStart.position, view.position, eased);
        view.rotation = glm::slerp(_blendStart.rotation, view.rotation, eased);
        view.orthographicSize = LerpUnclamped(_blendStart.orthographicSize, view.orthographicSize, eased);
    }
    transform()->position(view.position);
    transform()->rotation(view.rotation);
    if (camera) {
        camera->orthographicSize = view.orthographicSize;
    }
}

} // namespace Engine
