#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// A place from which the real camera can look. The enabled one of highest priority is active; among equals, the
/// one that was enabled, or changed its priority, last.
class VirtualCamera final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    int priority() const { return _priority; }
    void priority(int value);

    float orthographicSize = 4.8f;

private:
    void OnEnable() override;
    void OnDisable() override;

    int _priority = 10;
};

/// Makes the camera on its object follow the active virtual camera, easing over when that changes.
class CameraBrain final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Empty when no virtual camera is enabled.
    Ref<VirtualCamera> activeVirtualCamera() const;
    bool isBlending() const { return _blendLeft > 0; }

    /// Game time; 0 cuts.
    float blendSeconds = 0.5f;

private:
    struct View {
        Vector3 position;
        Quaternion rotation;
        float orthographicSize = 0;
    };

    void LateUpdate() override;

    Ref<VirtualCamera> _followed;
    View _blendStart;
    float _blendLeft = 0;
};

} // namespace Engine
