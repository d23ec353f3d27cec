/*
 * Looks up texts by code and language. The constructor makes sure that a language is stored and
 * then indexes the table. Lookups without a language ask CurrentLanguage, which reads the storage
 * on each call, so a new choice counts from the next lookup on. The index holds copies of the
 * rows, so edits to the table show only after RecalculateLocalizationDictionary has run again.
 */
#include "_KelmaroCommon/Scripts/Localization/LocalizationService.h"

#include "Engine/Host/Application.h"
#include "_KelmaroCommon/Scripts/Storage/IStorageService.h"

#include <algorithm>

namespace Kelmaro::Common {
namespace {

// Turns a backslash followed by n, two characters in the table, into one line break. A backslash
// before another character or at the very end is kept.
std::string ReplaceLineBreaks(std::string_view text) {
    std::string replaced;
    replaced.reserve(text.size());
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '\\' && index + 1 < text.size() && text[index + 1] == 'n') {
            replaced += '\n';
            ++index;
        } else {
            replaced += text[index];
        }
    }
    return replaced;
}

/// Lower case, split at hyphens and underscores; never empty.
std::vector<std::string> Subtags(std::string_view tag) {
    // Starting with one empty subtag keeps back() and front() valid even for an empty tag.
    // "zh-Hant_TW" gives "zh", "hant" and "tw".
    std::vector<std::string> subtags(1);
    for (const char c : tag) {
        if (c == '-' || c == '_') {
            subtags.emplace_back();
        } else {
            // Changes ASCII letters only, so the result does not depend on the C locale.
            subtags.back() += c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
        }
    }
    return subtags;
}

} // namespace

LocalizationService::LocalizationService(std::vector<Language>& supportedLanguages, Language& defaultLanguage,
                                         IStorageService& storageService, LocalizationStorage& localizationStorage)
    : _storageService(storageService),
      _localizationStorage(localizationStorage),
      _defaultLanguage(defaultLanguage),
      _supportedLanguages(supportedLanguages) {
    _storageService.SetDontSync(saveKey);
    if (!_storageService.HasKey(saveKey)) {
        // From now on the key exists, so later starts keep this value even when the device's
        // language has changed. A language without a mapping is stored as None.
        ManualLanguage(MapSystemLanguage(Engine::Application::current().host().systemLanguage()));
    }
    RecalculateLocalizationDictionary();
}

Language LocalizationService::ManualLanguage() const {
    const int stored = _storageService.GetInt(saveKey, static_cast<int>(_defaultLanguage));
    // A stored number that is not among the supported languages reads as the default, but the
    // storage keeps it.
    return SupportedLanguage(static_cast<Language>(stored));
}

// Only stores; the public setter CurrentLanguage is the one that also tells the listeners.
void LocalizationService::ManualLanguage(Language language) {
    _storageService.SetInt(saveKey, static_cast<int>(language));
}

Language LocalizationService::SupportedLanguage(Language lang) const {
    // The default is returned as it is, without a check that the list contains it.
    return std::ranges::find(_supportedLanguages, lang) != _supportedLanguages.end() ? lang : _defaultLanguage;
}

Language LocalizationService::CurrentLanguage() const {
    const Language manual = ManualLanguage();
    if (manual != Language::None) {
        return SupportedLanguage(manual);
    }
    const Language system = SystemLanguage();
    return system == Language::None ? _defaultLanguage : SupportedLanguage(system);
}

void LocalizationService::CurrentLanguage(Language language) {
    // Stored before the event, so that listeners who fetch their texts again already get the new
    // language. An unsupported one is stored unchanged and replaced only on reading.
    ManualLanguage(language);
    _onLanguageChange.Invoke();
}

Language LocalizationService::SystemLanguage() {
    return MapSystemLanguage(Engine::Application::current().host().systemLanguage());
}

Language LocalizationService::MapSystemLanguage(std::string_view systemLanguage) {
    // A tag is the language, then perhaps a script and a region: "zh-Hant-TW", "pt_BR", "de".
    const std::vector<std::string> subtags = Subtags(systemLanguage.substr(0, systemLanguage.find('.')));
    // Anything from the first dot on is already cut off, so "pt_BR.UTF-8" leaves "pt" and "br".
    // Without a dot, find gives npos and the whole tag is kept.
    const std::string& primary = subtags.front();
    if (primary == "zh") {
        // Taiwan, Hong Kong and Macau write the traditional characters.
        const bool isTraditional = std::ranges::any_of(subtags, [](const std::string& subtag) {
            // The subtags are in lower case by now, so "zh-HK" matches; "zh" and "zh-CN" match
            // nothing here and give ZHS.
            return subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo";
        });
        return isTraditional ? Language::ZHT : Language::ZHS;
    }
    constexpr std::pair<std::string_view, Language> Table[] = {
        {"en", Language::en_US}, {"fr", Language::FR}, {"de", Language::DE}, {"it", Language::IT},
        {"ja", Language::JA},    {"ko", Language::KO}, {"pl", Language::PL}, {"pt", Language::PTBR},
        {"ru", Language::RU},    {"es", Language::ES},
    };
    // Only the first subtag counts: "pt-PT" and "pt-BR" both give PTBR, and "en-GB" gives en_US.
    for (const auto& [name, language] : Table) {
        if (primary == name) {
            return language;
        }
    }
    return Language::None;
}

void LocalizationService::RecalculateLocalizationDictionary() {
    // Both are emptied first, because emplace never replaces an entry and would keep the old rows.
    _localizations.clear();
    _codes.clear();
    for (const LocalizationElement& element : _localizationStorage.localizations) {
        // emplace reports false for a repeated code, so the later row enters neither the map nor
        // the list. The list is needed because the map sorts its codes and loses the order of the
        // rows.
        if (!element.code.empty() && _localizations.emplace(element.code, element).second) {
            _codes.push_back(element.code);
        }
    }
}

std::string LocalizationService::GetLocalizedText(std::string_view code) {
    // The empty text for an empty code comes from this check. The overloads that take a language
    // have none and fall back to the default text.
    return code.empty() ? std::string() : GetLocalizedText(code, CurrentLanguage());
}

std::string LocalizationService::GetLocalizedText(std::string_view code, Language language) {
    return GetLocalizedText(code, language, "[no code]" + std::string(code));
}

std::string LocalizationService::GetLocalizedText(std::string_view code, std::string_view defaultText) {
    return code.empty() ? std::string() : GetLocalizedText(code, CurrentLanguage(), defaultText);
}

std::string LocalizationService::GetLocalizedText(std::string_view code, Language language,
                                                  std::string_view defaultText) {
    const auto found = _localizations.find(code);
    // The default text serves only for a missing row. A row whose text is empty in this language
    // gives an empty string.
    return found == _localizations.end() ? std::string(defaultText)
                                         : ReplaceLineBreaks(found->second.Localize(language));
}

std::string LocalizationService::GetLocalizedTextFormatted(std::string_view code,
                                                           std::span<const Engine::FormatArgument> arguments) {
    // Line breaks are replaced before the arguments go in, so a backslash and n inside an argument
    // stay as they are.
    return code.empty() ? std::string() : Engine::FormatList(GetLocalizedText(code, CurrentLanguage()), arguments);
}

std::vector<std::string> LocalizationService::Tags() {
    return _codes;
}

std::string_view LocalizationService::GetLanguageText(Language language) {
    // The names stand in the order of the Language enumerators, so a new language needs its name
    // at the same position.
    constexpr std::string_view Names[] = {"ENGLISH",    "POLSKI", "DEUTSCH", "FRANÇAIS", "ESPAŃOL",  "PORTUGUÊS",
                                          "中國傳統的", "한국어", "Русский", "日本語",   "ITALIANO", "中文简体"};
    const auto index = static_cast<size_t>(language);
    // None has the value 12, just past the twelve names, and so gives "NONE". A negative value
    // becomes a huge index and does the same.
    return index < std::size(Names) ? Names[index] : "NONE";
}

} // namespace Kelmaro::Common
