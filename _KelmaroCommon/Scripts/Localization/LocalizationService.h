#pragma once

#include "Engine/Core/Format.h"
#include "_KelmaroCommon/Scripts/Collections/BetterEvent.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizationStorage.h"

#include <array>
#include <map>

namespace Kelmaro::Common {

class IStorageService;

/// Looks texts up by code in the language in force: the player's stored choice, else the system's language, within
/// the supported ones.
class LocalizationService final : public Engine::Tracked {
public:
    using Language = Common::Language;

    static constexpr std::string_view saveKey = "kel.language.current";

    /// On first start, stores the system's language as the player's choice.
    LocalizationService(std::vector<Language>& supportedLanguages, Language& defaultLanguage,
                        IStorageService& storageService, LocalizationStorage& localizationStorage);

    BetterEvent<>& OnLanguageChange() { return _onLanguageChange; }

    /// `lang` when it is supported, else the default.
    Language SupportedLanguage(Language lang) const;
    Language CurrentLanguage() const;
    /// Stores the choice and tells every listener.
    void CurrentLanguage(Language language);
    /// `systemLanguage` is a tag such as "pt-BR" or "zh-Hant"; None for a language that the game has no texts in.
    static Language MapSystemLanguage(std::string_view systemLanguage);

    /// Reads the table afresh; the first row of a code wins.
    void RecalculateLocalizationDictionary();

    /// Empty for an empty code; "[no code]" and the code for one that the table lacks.
    std::string GetLocalizedText(std::string_view code);
    std::string GetLocalizedText(std::string_view code, Language language);
    /// `defaultText` for a code that the table lacks.
    std::string GetLocalizedText(std::string_view code, std::string_view defaultText);
    std::string GetLocalizedText(std::string_view code, Language language, std::string_view defaultText);
    /// The text as a format with "{0}", "{1}" and so on. Throws an Error when it is not a valid one.
    std::string GetLocalizedTextFormatted(std::string_view code, std::span<const Engine::FormatArgument> arguments);
    template <class... Args>
    std::string GetLocalizedTextFormatted(std::string_view code, const Args&... arguments) {
        const std::array<Engine::FormatArgument, sizeof...(Args)> list{Engine::FormatArgument(arguments)...};
        return GetLocalizedTextFormatted(code, std::span<const Engine::FormatArgument>(list));
    }

    /// The codes of the table, in the order of their rows.
    std::vector<std::string> Tags();
    /// The language's own name for itself, as a menu lists it.
    static std::string_view GetLanguageText(Language language);

private:
    Language ManualLanguage() const;
    void ManualLanguage(Language language);
    static Language SystemLanguage();

    BetterEvent<> _onLanguageChange;
    IStorageService& _storageService;
    LocalizationStorage& _localizationStorage;
    std::map<std::string, LocalizationElement, std::less<>> _localizations;
    std::vector<std::string> _codes;
    Language _defaultLanguage;
    std::vector<Language> _supportedLanguages;
};

} // namespace Kelmaro::Common
