#pragma once

#include "Engine/Injection/Injected.h"
#include "_KelmaroCommon/Scripts/Modal/IModalWindow.h"
#include "_KelmaroCommon/Scripts/Modal/ModalWindowParams.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

class Contexts;

namespace Engine {
class Button;
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class RawImage;
class RectTransform;
class Text;
} // namespace Engine

namespace Kelmaro::Common {

class HardwareButton;
class ModalConfig;

/// The one window in which dialogs are shown: header, icon, texts, picture, buttons and a close button. A dialog that
/// asks for it pauses the game while shown.
class ModalWindow final : public Behaviour, public IModalWindow {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    void Open(const ModalWindowParams& settings) override;
    void Close() override;

    /// Raised with each opening, after the window is shown.
    BetterEvent<>& Opened() { return _opened; }
    bool IsShown() const;

    Ref<CanvasGroup> closeButton;
    Ref<Image> icon;
    Ref<Text> headerText;
    Ref<GameObject> imageLayout;
    Ref<GameObject> image;
    Ref<GameObject> rawImage;
    Ref<GameObject> textRight;
    Ref<GameObject> textBottom;
    Ref<GameObject> buttonsPanel;
    Ref<GameObject> buttonTemplate;
    Ref<Button> bgButton;
    /// Design pixels per unit of a button's text size, so that dialogs keep their sizes whatever the screen's.
    float buttonFontScale = 1;

private:
    struct ButtonInstance {
        Ref<Button> button;
        Ref<HardwareButton> backButton;
        Ref<GameObject> gameObject;
        Ref<Image> image;
        Ref<Text> text;
        /// What a click does for the dialog shown now.
        std::function<void()> onClick;
        bool closeOnClick = false;
    };

    void Awake() override;
    void SetButtons(const std::vector<ButtonSetUp>& buttons, bool closeEnable);
    void ReserveButtons(size_t count);
    void SetUpButton(ButtonInstance& instance, const ButtonSetUp& setUp, size_t index, size_t count);
    void Clicked(size_t index);

    Injected<Contexts> _contexts{this};
    Injected<ModalConfig> _modalConfig{this};
    Injected<Container> _diContainer{this};
    BetterEvent<> _opened{ExpectedCallbacks};

    Ref<RectTransform> _sizeFitter;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Transform> _buttonsPanelTransform;
    Ref<Text> _textRight;
    Ref<Text> _textBottom;
    Ref<HorizontalLayoutGroup> _imageLayout;
    Ref<Image> _image;
    Ref<RawImage> _rawImage;
    std::vector<ButtonInstance> _buttons;
    bool _pauseOnOpen = false;
    Ref<HardwareButton> _closeHardwareButton;
};

} // namespace Kelmaro::Common
