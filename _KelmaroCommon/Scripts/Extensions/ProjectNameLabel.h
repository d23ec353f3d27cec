#pragma once

#include "Engine/Host/Application.h"
#include "Engine/Ui/Text.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro {

/// Shows the product's name in the text on its object.
class ProjectNameLabel final : public Behaviour {
public:
    void Validate() override { RequireComponent<Text>(); }

private:
    void Awake() override { RequireComponent<Text>()->text(Application::current().project().productName); }
};

} // namespace Kelmaro
