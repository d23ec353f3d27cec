#pragma once

#include "Engine/Rendering/LineRenderer.h"

namespace Engine {

/// A strip that follows its object, from the object (0) back to the oldest point (1). Disabling it clears it.
class TrailRenderer final : public StripRenderer {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    void Clear() { _marks.clear(); }
    int positionCount() const { return static_cast<int>(_marks.size()); }

    /// How long a point lasts, in seconds of game time.
    float time = 0.25f;
    float minVertexDistance = 0.05f;
    bool emitting = true;

private:
    struct Mark {
        Vector3 position;
        float time = 0;
    };

    void OnDisable() override;
    void LateUpdate() override;

    /// The oldest first.
    std::vector<Mark> _marks;
    std::vector<Vector3> _worldPoints;
};

} // namespace Engine
