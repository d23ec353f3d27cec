/*
 * Fills in the settings of a dialog and its buttons, and turns an anchor number into a text
 * alignment code. The setters change the object in place and return it, so calls can be chained
 * and a later call replaces an earlier value. SetOnClose is the exception, as it adds to a list
 * that ModalService runs once the dialog has closed.
 */
#include "_KelmaroCommon/Scripts/Modal/ModalWindowParams.h"

#include "Engine/Rendering/Sprite.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizationService.h"

#include <array>

namespace Kelmaro::Common {

int TextAlign(int position) {
    // The text component's codes: a bit for the row times 256, and one for the column.
    static constexpr std::array<int, 9> Codes{257, 258, 260, 513, 514, 516, 1025, 1026, 1028};
    // The range is checked before the cast to an index; -1 and 9 both give 514, the same as
    // position 4.
    return position >= 0 && position < static_cast<int>(Codes.size()) ? Codes[static_cast<size_t>(position)] : 514;
}

ButtonSetUp::ButtonSetUp(std::string text, std::function<void()> onClick, Engine::Ref<Engine::Sprite> customSprite,
                         bool closeOnClick, bool interactable, float textSize, bool isBackButton,
                         Engine::Ref<Engine::Sprite> image)
    : Text(std::move(text)),
      Image(image),
      TextSize(textSize),
      OnClick(std::move(onClick)),
      CustomSprite(customSprite),
      CloseOnClick(closeOnClick),
      Interactable(interactable),
      IsBackButton(isBackButton) {}

// The click callback is empty, so whoever runs it must test it first; closing comes from the
// default closeOnClick. It is built during static initialization, so initializers in other source
// files must not count on it.
const ButtonSetUp ButtonSetUp::Default{"OK", {}};

ModalWindowParams ModalWindowParams::Default(LocalizationService& localization) {
    ModalWindowParams params;
    // The text is looked up now and stored as a string, so a later change of language does not
    // reach these settings.
    params.Header = localization.GetLocalizedText(ATTENTION_HEADER_CODE);
    // Without this the position would stay 0, the upper left anchor.
    params.Position = ModalWindowPosition::Middle;
    params.Pause = true;
    params.CloseEnable = true;
    return params;
}

ModalWindowParams& ModalWindowParams::SetHeader(std::string header) {
    Header = std::move(header);
    return *this;
}

ModalWindowParams& ModalWindowParams::SetContent(std::string content) {
    // The main text goes into the bottom field; the text on the right has its own setter.
    ContentBottom = std::move(content);
    return *this;
}

ModalWindowParams& ModalWindowParams::SetContentRight(std::string content) {
    ContentRight = std::move(content);
    return *this;
}

ModalWindowParams& ModalWindowParams::SetImage(Engine::Ref<Engine::Sprite> image) {
    Image = image;
    return *this;
}

ModalWindowParams& ModalWindowParams::SetImageLayoutHeight(float height) {
    ImageLayoutHeight = height;
    return *this;
}

ModalWindowParams& ModalWindowParams::SetRenderTexture(Engine::Ref<Engine::Texture> texture, Engine::Vector2 size) {
    RenderTexture = texture;
    RenderTextureSize = size;
    return *this;
}

ModalWindowParams& ModalWindowParams::SetIcon(Engine::Ref<Engine::Sprite> icon) {
    Icon = icon;
    return *this;
}

ModalWindowParams& ModalWindowParams::SetCloseEnable(bool enabled) {
    CloseEnable = enabled;
    return *this;
}

ModalWindowParams& ModalWindowParams::SetPause(bool pause) {
    Pause = pause;
    return *this;
}

ModalWindowParams& ModalWindowParams::SetButtons(std::vector<ButtonSetUp> buttons) {
    // Replaces the whole list, so buttons set earlier are lost.
    Buttons = std::move(buttons);
    return *this;
}

ModalWindowParams& ModalWindowParams::SetTopBar(bool enabled) {
    TopMenuEnabled = enabled;
    return *this;
}

ModalWindowParams& ModalWindowParams::SetOnClose(std::function<void()> callback) {
    // An empty function is dropped here because ModalService calls each entry without a test, and
    // calling an empty std::function throws.
    if (callback) {
        OnClosed.push_back(std::move(callback));
    }
    return *this;
}

} // namespace Kelmaro::Common
