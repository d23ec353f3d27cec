/*
 * Exposes the language settings to the engine, checks them and binds them for injection. The list,
 * the default language and the table bound here are arguments that the constructor of
 * LocalizationService takes, next to the storage service.
 */
#include "_KelmaroCommon/Scripts/Localization/LocalizationInstaller.h"

#include <algorithm>

namespace Kelmaro::Common {

void LocalizationInstaller::Describe(Fields& fields) {
    fields.Add("defaultLanguage", defaultLanguage)
        .Tooltip("In force when the chosen or the system's one is not supported.");
    fields.Add("supportedLanguages", supportedLanguages);
    fields.Add("localizationService", localizationService).Tooltip("Not read.");
    fields.Add("localizationStorage", localizationStorage).Required();
}

void LocalizationInstaller::Validate() {
    // The default stands in for unsupported languages, and Localize gives an empty text for None.
    if (defaultLanguage == Language::None) {
        throw Error("The default language must be one that has texts; None has none.");
    }
}

void LocalizationInstaller::InstallBindings(Container& container) {
    container.BindInstance(supportedLanguages);
    container.BindInstance(defaultLanguage);
    container.Bind<LocalizationService>();
    // The reference is dereferenced here, so the table must be assigned by then; Describe marks it
    // as required.
    container.BindInstance(*localizationStorage);
}

} // namespace Kelmaro::Common
