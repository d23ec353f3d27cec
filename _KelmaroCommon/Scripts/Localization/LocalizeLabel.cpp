/*
 * Turns a label's code expression into text and puts it into one of two kinds of text component.
 * ChangeText is the centre: it runs at Start, on each language change and after SetLocalizedText,
 * and goes through CurrentText, Build and Show in that order. CurrentText also fills in the
 * component reference, which Show then uses without a check.
 */
#include "_KelmaroCommon/Scripts/Localization/LocalizeLabel.h"

#include "Engine/Core/Unicode.h"
#include "Engine/Rendering/Text/TextRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Text.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizationService.h"

namespace Kelmaro::Common {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    // A text of blanks alone has no first character to start from, and substr would throw on npos.
    // The result is a view into the caller's text.
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

} // namespace

void LocalizeLabel::Describe(Fields& fields) {
    fields.Add("uppercaseMode", uppercaseMode);
    fields.Add("useStyledText", useStyledText).Tooltip("The label is a text in the world, not in the interface.");
    fields.Add("_text", _text).Tooltip("Found on the label's own object when left empty.");
    fields.Add("_styledText", _styledText).Tooltip("Found on the label's own object when left empty.");
    fields.Add("_localizeCode", _localizeCode)
        .Tooltip("Codes and quoted texts joined by +; when empty, the label's own text is read as one.");
}

void LocalizeLabel::Validate() {
    // Only the component for the chosen mode is checked, and either an assigned reference or one
    // on the label's own object will do.
    if (useStyledText ? !_styledText && !GetComponent<Engine::TextRenderer>()
                      : !_text && !GetComponent<Engine::Text>()) {
        throw Error("The localized label {} has no {} to show its text in; add one to its object.", name(),
                    useStyledText ? "TextRenderer" : "Text");
    }
}

void LocalizeLabel::Start() {
    ChangeText();
    _localization->OnLanguageChange().Add(this, &LocalizeLabel::ChangeText);
}

void LocalizeLabel::OnDestroy() {
    OnGameRestart();
}

void LocalizeLabel::OnGameRestart() {
    if (_localization) {
        _localization->OnLanguageChange().Remove(this, &LocalizeLabel::ChangeText);
    }
}

void LocalizeLabel::SetLocalizedText(std::string_view code) {
    _localizeCode = code;
    ChangeText();
}

// Looks the component up on first use and keeps it in the field, so later calls skip the search.
std::string LocalizeLabel::CurrentText() {
    if (useStyledText) {
        if (!_styledText) {
            _styledText = GetComponent<Engine::TextRenderer>();
        }
        return _styledText ? _styledText->text : std::string();
    }
    if (!_text) {
        _text = GetComponent<Engine::Text>();
    }
    return _text ? _text->text() : std::string();
}

void LocalizeLabel::Show(const std::string& text) {
    if (useStyledText) {
        _styledText->text = text;
    } else {
        _text->text(text);
    }
}

std::string LocalizeLabel::Build(std::string_view expression) {
    std::string built;
    size_t start = 0;
    // For `"Lvl. " + level` the plus is at 8, so the first part is the quoted text and the next
    // starts at 9. No further plus is found, so the second part runs to the end at 15, and start
    // becomes 16, which ends the loop.
    while (start <= expression.size()) {
        const size_t plus = std::min(expression.find('+', start), expression.size());
        // Trimming comes before the quotes are removed, so blanks inside them survive: `"Lvl. "`
        // keeps its last space.
        std::string_view part = Trimmed(expression.substr(start, plus - start));
        if (part.find('"') != std::string_view::npos) {
            while (part.starts_with('"')) {
                part.remove_prefix(1);
            }
            while (part.ends_with('"')) {
                part.remove_suffix(1);
            }
            built += part;
        } else {
            built += _localization->GetLocalizedText(part);
        }
        start = plus + 1;
    }
    return built;
}

void LocalizeLabel::ChangeText() {
    if (!gameObject()) {
        return;
    }
    // Must come before the check below, since this call is what finds a component that was not
    // assigned.
    const std::string current = CurrentText();
    if (useStyledText ? !_styledText : !_text) {
        return;
    }
    if (_localizeCode.empty()) {
        // Kept, since the label's text is the translation from now on, and no code.
        _localizeCode = current;
    }
    const std::string text = Build(_localizeCode);
    // With nothing to show, the label keeps the text it has.
    if (text.empty()) {
        return;
    }
    // Upper case applies to the whole result, quoted parts included.
    Show(uppercaseMode ? Engine::ToUpper(text) : text);
}

} // namespace Kelmaro::Common
