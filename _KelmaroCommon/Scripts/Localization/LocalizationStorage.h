#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// The languages that the game's texts come in; the values are stored, so they never change.
enum class Language { en_US, PL, DE, FR, ES, PTBR, ZHT, KO, RU, JA, IT, ZHS, None };

/// One text of the table, in every language.
struct LocalizationElement {
    std::string code;
    std::string textEN_US;
    std::string textZHT;
    std::string textPL;
    std::string textDE;
    std::string textFR;
    std::string textES;
    std::string textPTBR;
    std::string textKO;
    std::string textRU;
    std::string textJA;
    std::string textIT;
    std::string textZHS;

    /// Empty for None.
    const std::string& Localize(Language language) const;
    /// Changes nothing for None.
    void SetText(Language language, std::string value);

    void Describe(Fields& fields);

private:
    template <class Element>
    static auto* TextOf(Element& element, Language language);
};

/// The designers' table of texts.
class LocalizationStorage final : public Asset {
public:
    std::vector<LocalizationElement> localizations;

    void Describe(Fields& fields) override { fields.Add("localizations", localizations); }
};

} // namespace Kelmaro::Common
