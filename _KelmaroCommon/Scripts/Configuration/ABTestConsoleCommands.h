#pragma once

#include "Engine/Core/Ref.h"

#include <string>
#include <vector>

namespace Kelmaro::Common {

class ABTestConfigMap;

/// Debug console commands that choose the A/B group; a choice takes effect at the next start or restart.
class ABTestConsoleCommands final : public Engine::Tracked {
public:
    explicit ABTestConsoleCommands(ABTestConfigMap& configMap);

    void PickABTestGroup(const std::string& group);
    void ShowABTestGroup();
    void ClearABTestGroup();
    void RestartGame();

    /// The variants' names in order, then the default set's; empty while no commands exist.
    static std::vector<std::string> GroupNames();

private:
    Engine::Ref<ABTestConfigMap> _configMap;
};

} // namespace Kelmaro::Common
