#pragma once

#include "Engine/Host/Platform.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// Makes its object's activity `enable` on the listed platforms, and the opposite on all others.
class PlatformEnable final : public Behaviour {
public:
    void Describe(Fields& fields) override {
        fields.Add("platforms", platforms);
        fields.Add("enableAmazon", enableAmazon);
        fields.Add("disableAmazon", disableAmazon);
        fields.Add("enable", enable);
    }

    std::vector<RuntimePlatform> platforms;
    bool enableAmazon = false;
    bool disableAmazon = false;
    bool enable = false;

private:
    void Awake() override {
        const bool isListed = std::ranges::find(platforms, RunningPlatform()) != platforms.end();
        gameObject()->SetActive(isListed == enable);
    }
};

} // namespace Kelmaro::Common
