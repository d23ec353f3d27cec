#pragma once

#include "Engine/Rendering/Texture.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// Marks the object that holds a scene's development aids.
class DevTools final : public Behaviour {};

/// The look of the marks that a recording tool may put where the screen is touched.
class InputMarkers final : public Behaviour {
public:
    void Describe(Fields& fields) override {
        fields.Add("color", color);
        fields.Add("timeToStayOnScreen", timeToStayOnScreen);
        fields.Add("size", size);
        fields.Add("circleTexture", circleTexture);
    }

    Color color;
    float timeToStayOnScreen = 0;
    float size = 0;
    Ref<Texture> circleTexture;
};

} // namespace Kelmaro::Common
