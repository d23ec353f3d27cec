#pragma once

#include "Engine/Injection/SceneContainer.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizationService.h"

namespace Kelmaro::Common {

/// Hands its container the table, the language settings and the service that reads them. The container must be able
/// to supply an IStorageService.
class LocalizationInstaller final : public Asset, public IInstaller {
public:
    Language defaultLanguage = Language::en_US;
    std::vector<Language> supportedLanguages{Language::en_US};
    /// Kept for the designers' data; the container makes the service.
    Ref<Asset> localizationService;
    Ref<LocalizationStorage> localizationStorage;

    void Describe(Fields& fields) override;
    void Validate() override;
    void InstallBindings(Container& container) override;
};

} // namespace Kelmaro::Common
