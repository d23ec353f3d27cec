#pragma once

#include "Engine/Injection/Injected.h"
#include "_KelmaroCommon/Scripts/Configuration/IGameRestartListener.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Engine {
class Text;
class TextRenderer;
} // namespace Engine

namespace Kelmaro::Common {

class LocalizationService;

/// Shows the text that its code expression names, in the language in force, and follows every change of language.
/// The expression joins codes and quoted literals with "+": `"Lvl. " + level`.
class LocalizeLabel final : public Behaviour, public IGameRestartListener {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    void SetLocalizedText(std::string_view code);
    /// Does nothing once the label's object is gone, or when the expression gives no text. A label without a code
    /// takes its own text as the expression, once.
    void ChangeText();
    /// Stops following the language.
    void OnGameRestart() override;

    bool uppercaseMode = true;
    /// The label is a text in the world rather than in the interface.
    bool useStyledText = false;
    Ref<Engine::Text> _text;
    Ref<Engine::TextRenderer> _styledText;
    std::string _localizeCode;

private:
    void Start() override;
    void OnDestroy() override;
    std::string CurrentText();
    void Show(const std::string& text);
    std::string Build(std::string_view expression);

    Injected<LocalizationService> _localization{this};
};

} // namespace Kelmaro::Common
