#pragma once

#include "Engine/Rendering/Sprite.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// The modal window to build, and the two backgrounds of its buttons.
class ModalConfig final : public Asset {
public:
    void Describe(Fields& fields) override {
        fields.Add("modalWindowTemplate", modalWindowTemplate).Required();
        fields.Add("buttonGreen", buttonGreen).Required();
        fields.Add("buttonBlue", buttonBlue).Required();
    }

    Ref<GameObject> modalWindowTemplate;
    Ref<Sprite> buttonGreen;
    Ref<Sprite> buttonBlue;
};

} // namespace Kelmaro::Common
