/*
 * Connects each language with its text field in a row of the table. Reading and writing both go
 * through TextOf, so they cannot disagree on the field. A new language needs a member, a case in
 * that switch and an entry in Describe.
 */
#include "_KelmaroCommon/Scripts/Localization/LocalizationStorage.h"

namespace Kelmaro::Common {

// Element is deduced as const or not, so one switch serves Localize and SetText. The definition
// must come before both, because its return type is deduced from the body.
template <class Element>
auto* LocalizationElement::TextOf(Element& element, Language language) {
    using enum Language;
    using Text = decltype(&element.textEN_US);
    switch (language) {
    case en_US:
        return &element.textEN_US;
    case PL:
        return &element.textPL;
    case DE:
        return &element.textDE;
    case FR:
        return &element.textFR;
    case ES:
        return &element.textES;
    case PTBR:
        return &element.textPTBR;
    case ZHT:
        return &element.textZHT;
    case KO:
        return &element.textKO;
    case RU:
        return &element.textRU;
    case JA:
        return &element.textJA;
    case IT:
        return &element.textIT;
    case ZHS:
        return &element.textZHS;
    case None:
        break;
    }
    // The null pointer is given the type of the other returns, since a deduced return type must be
    // the same in all of them.
    return Text{nullptr};
}

const std::string& LocalizationElement::Localize(Language language) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    const std::string* text = TextOf(*this, language);
    return text ? *text : none;
}

void LocalizationElement::SetText(Language language, std::string value) {
    if (std::string* text = TextOf(*this, language)) {
        *text = std::move(value);
    }
}

// Follows the order of the members, not that of Language, so a position here says nothing about an
// enumerator's value.
void LocalizationElement::Describe(Fields& fields) {
    fields.Add("code", code);
    fields.Add("textEN_US", textEN_US);
    fields.Add("textZHT", textZHT);
    fields.Add("textPL", textPL);
    fields.Add("textDE", textDE);
    fields.Add("textFR", textFR);
    fields.Add("textES", textES);
    fields.Add("textPTBR", textPTBR);
    fields.Add("textKO", textKO);
    fields.Add("textRU", textRU);
    fields.Add("textJA", textJA);
    fields.Add("textIT", textIT);
    fields.Add("textZHS", textZHS);
}

} // namespace Kelmaro::Common
