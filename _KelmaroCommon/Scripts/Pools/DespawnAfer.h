#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

class IObjectPoolService;

/// Gives its object back to the pool a while after each time it is enabled.
class DespawnAfer final : public Behaviour {
public:
    float delay = 0;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Despawn();

    Injected<IObjectPoolService> _objectPoolService{this};
};

} // namespace Kelmaro::Common
