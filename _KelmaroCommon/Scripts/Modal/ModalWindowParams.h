#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
class Texture;
} // namespace Engine

namespace Kelmaro::Common {

class LocalizationService;

/// Where a dialog's text sits, as the nine anchors number them from the upper left.
struct ModalWindowPosition {
    static constexpr int Top = 1;
    static constexpr int Middle = 4;
    static constexpr int Bottom = 7;
};

/// The text alignment code of one of the nine anchors; centre for any other number.
int TextAlign(int position);

/// One button of a dialog.
struct ButtonSetUp {
    ButtonSetUp() = default;
    ButtonSetUp(std::string text, std::function<void()> onClick, Engine::Ref<Engine::Sprite> customSprite = {},
                bool closeOnClick = true, bool interactable = true, float textSize = 15, bool isBackButton = false,
                Engine::Ref<Engine::Sprite> image = {});

    /// A plain acknowledgement that closes the dialog.
    static const ButtonSetUp Default;

    std::string Text;
    /// Shown instead of the text when set.
    Engine::Ref<Engine::Sprite> Image;
    float TextSize = 15;
    std::function<void()> OnClick;
    /// When none, the dialog's configured background is used.
    Engine::Ref<Engine::Sprite> CustomSprite;
    bool CloseOnClick = true;
    bool Interactable = true;
    /// The hardware back key presses this button, unless the dialog has a close button.
    bool IsBackButton = false;
};

/// The settings of one dialog, filled through chained setters.
class ModalWindowParams {
public:
    static constexpr const char* ATTENTION_HEADER_CODE = "attention_header";

    /// A dialog headed by the localized attention text, that pauses and can be closed.
    static ModalWindowParams Default(LocalizationService& localization);

    ModalWindowParams& SetHeader(std::string header);
    ModalWindowParams& SetContent(std::string content);
    ModalWindowParams& SetContentRight(std::string content);
    ModalWindowParams& SetImage(Engine::Ref<Engine::Sprite> image);
    ModalWindowParams& SetImageLayoutHeight(float height);
    ModalWindowParams& SetRenderTexture(Engine::Ref<Engine::Texture> texture, Engine::Vector2 size);
    ModalWindowParams& SetIcon(Engine::Ref<Engine::Sprite> icon);
    ModalWindowParams& SetCloseEnable(bool enabled);
    ModalWindowParams& SetPause(bool pause);
    ModalWindowParams& SetButtons(std::vector<ButtonSetUp> buttons);
    ModalWindowParams& SetTopBar(bool enabled);
    /// Adds to the callbacks already set; they run in the order added, once, when this dialog closes.
    ModalWindowParams& SetOnClose(std::function<void()> callback);

    std::string ContentRight;
    std::string ContentBottom;
    std::string Header;
    float ImageLayoutHeight = 100;
    Engine::Ref<Engine::Sprite> Image;
    /// A live picture, preferred over Image.
    Engine::Ref<Engine::Texture> RenderTexture;
    Engine::Vector2 RenderTextureSize{200, 200};
    Engine::Ref<Engine::Sprite> Icon;
    std::vector<std::function<void()>> OnClosed;
    int Position = 0;
    bool Pause = false;
    bool CloseEnable = false;
    bool TopMenuEnabled = false;
    std::vector<ButtonSetUp> Buttons;
};

} // namespace Kelmaro::Common
