#pragma once

#include "Engine/Injection/SceneContainer.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// Gives the configuration editor the assets it offers and its field editors.
class RuntimeConfigEditorInstaller final : public Asset, public IInstaller {
public:
    std::vector<Ref<Asset>> configFiles;

    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;
};

} // namespace Kelmaro::Common
