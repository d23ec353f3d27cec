/*
 * Fills one reusable window from a ModalWindowParams and shows or hides it through its
 * CanvasGroup, leaving the object itself active between dialogs. Awake caches the components and
 * wires the listeners, and has to run before Open or Close, which work on those caches. Open
 * writes the texts and pictures, passes the buttons to SetButtons, applies the pause, then shows
 * the window and raises Opened. Button objects stay in _buttons and are reused by later dialogs,
 * with clicks routed by index through Clicked. Close lifts the pause, switches off the back-key
 * components, hides the window and raises Closed.
 */
#include "_KelmaroCommon/GameBound/Modal/ModalWindow.h"

#include "Engine/Injection/Container.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutGroups.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_KelmaroCommon/Scripts/Modal/ModalConfig.h"
#include "_KelmaroCommon/Scripts/Widgets/HardwareButton.h"

namespace Kelmaro::Common {

namespace {

// Alpha alone would only make the group invisible; the other two flags stop it from taking input
// while hidden. Serves both the whole window and the close button on its own.
void Show(CanvasGroup& group, bool isShown) {
    group.alpha = isShown ? 1.0f : 0.0f;
    group.interactable = isShown;
    group.blocksRaycasts = isShown;
}

/// Deactivates and activates again, so that whatever it lays out starts afresh.
void Reactivate(GameObject& object) {
    object.SetActive(false);
    object.SetActive(true);
}

} // namespace

void ModalWindow::Describe(Fields& fields) {
    fields.Add("closeButton", closeButton).Required();
    fields.Add("icon", icon).Required();
    fields.Add("headerText", headerText).Required();
    fields.Add("imageLayout", imageLayout).Required();
    fields.Add("image", image).Required();
    fields.Add("rawImage", rawImage).Required();
    fields.Add("textRight", textRight).Required();
    fields.Add("textBottom", textBottom).Required();
    fields.Add("buttonsPanel", buttonsPanel).Required();
    fields.Add("buttonTemplate", buttonTemplate).Required();
    fields.Add("bgButton", bgButton).Required();
    fields.Add("buttonFontScale", buttonFontScale).Above(0).Tooltip("Design pixels per unit of a button's text size");
}

void ModalWindow::Validate() {
    RequireComponent<CanvasGroup>();
    // Awake reads children()[1], which would be past the end of the list with fewer than two
    // children.
    if (transform()->children().size() < 2) {
        throw Error("\"{}\" needs a second child, whose layout is redone after each opening.", name());
    }
    closeButton->RequireComponent<Button>();
    closeButton->RequireComponent<HardwareButton>();
    buttonTemplate->RequireComponent<Button>();
    buttonTemplate->RequireComponent<HardwareButton>();
    // ReserveButtons looks this child up by the same name and uses the result directly, so a
    // rename has to be made in both places.
    if (!buttonTemplate->transform()->Find("Image")) {
        throw Error("The button template of \"{}\" needs a child \"Image\".", name());
    }
    textRight->RequireComponent<Text>();
    textBottom->RequireComponent<Text>();
    imageLayout->RequireComponent<HorizontalLayoutGroup>();
    image->RequireComponent<Image>();
    rawImage->RequireComponent<RawImage>();
}

void ModalWindow::Awake() {
    // Chosen by position: reordering the window's children changes which one Open rebuilds.
    _sizeFitter = transform()->children()[1].As<RectTransform>();
    _canvasGroup = RequireComponent<CanvasGroup>();
    _textRight = textRight->RequireComponent<Text>();
    _textBottom = textBottom->RequireComponent<Text>();
    _imageLayout = imageLayout->RequireComponent<HorizontalLayoutGroup>();
    _image = image->RequireComponent<Image>();
    _rawImage = rawImage->RequireComponent<RawImage>();
    _buttonsPanelTransform = buttonsPanel->transform();
    closeButton->RequireComponent<Button>()->onClick.Add(this, &ModalWindow::Close);
    _closeHardwareButton = closeButton->RequireComponent<HardwareButton>();
    // Stays off until SetButtons enables it for a dialog that has a close button, so it does not
    // act while no dialog has been opened.
    _closeHardwareButton->enabled(false);
    bgButton->onClick.Add(this, &ModalWindow::Close);
}

bool ModalWindow::IsShown() const {
    // Also false before Awake has filled _canvasGroup.
    return _canvasGroup && _canvasGroup->alpha > 0;
}

void ModalWindow::Open(const ModalWindowParams& settings) {
    headerText->text(settings.Header);

    icon->gameObject()->SetActive(static_cast<bool>(settings.Icon));
    if (settings.Icon) {
        icon->sprite = settings.Icon;
    }

    if (settings.ContentBottom.empty()) {
        textBottom->SetActive(false);
    } else {
        _textBottom->text(settings.ContentBottom);
        Reactivate(*textBottom);
    }

    // The row is hidden only when it has neither text nor picture; a right-hand text alone is
    // enough to keep it.
    if (settings.ContentRight.empty() && !settings.Image && !settings.RenderTexture) {
        imageLayout->SetActive(false);
    } else {
        Reactivate(*imageLayout);
        imageLayout->transform().As<RectTransform>()->sizeDelta({0, settings.ImageLayoutHeight});
        textRight->SetActive(!settings.ContentRight.empty());
        if (!settings.ContentRight.empty()) {
            _textRight->text(settings.ContentRight);
        }
        rawImage->SetActive(static_cast<bool>(settings.RenderTexture));
        // A render texture wins over a sprite: with both set, rawImage is active and image is not,
        // so the two never show together.
        image->SetActive(!settings.RenderTexture && settings.Image);
        if (settings.RenderTexture) {
            _rawImage->texture = settings.RenderTexture;
            rawImage->transform().As<RectTransform>()->sizeDelta(settings.RenderTextureSize);
        } else if (settings.Image) {
            _image->sprite = settings.Image;
        }
    }

    SetButtons(settings.Buttons, settings.CloseEnable);

    // Remembered because Close gets no settings, and lifts the pause only for a dialog that asked
    // for one.
    _pauseOnOpen = settings.Pause;
    if (_pauseOnOpen) {
        _contexts->game().isPaused(true);
    }

    Show(*_canvasGroup, true);
    _opened.Invoke();
    // Comes last, when texts, pictures and buttons have their final content, including whatever a
    // listener of Opened has just changed.
    _sizeFitter->RebuildLayout();
}

void ModalWindow::SetButtons(const std::vector<ButtonSetUp>& buttons, bool closeEnable) {
    if (buttons.empty()) {
        buttonsPanel->SetActive(false);
    } else {
        buttonsPanel->SetActive(true);
        // Must precede the loop: it guarantees that _buttons has an entry for each index used here
        // and in the back-key loop below.
        ReserveButtons(buttons.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            SetUpButton(_buttons[i], buttons[i], i, buttons.size());
        }
    }
    Show(*closeButton, closeEnable);
    _closeHardwareButton->enabled(closeEnable);
    // The close button takes the back key when it is there; otherwise the button marked for it does.
    for (size_t i = 0; i < buttons.size(); ++i) {
        _buttons[i].backButton->enabled(!closeEnable && buttons[i].IsBackButton);
    }
}

void ModalWindow::ReserveButtons(size_t count) {
    // Grows the pool and never shrinks it. After a dialog with three buttons, one with two makes
    // nothing new and the loop at the end merely deactivates the third.
    while (_buttons.size() < count) {
        const Ref<GameObject> made = _diContainer->Instantiate(buttonTemplate, {.parent = _buttonsPanelTransform});
        made->SetActive(true);
        const Ref<Transform> picture = made->transform()->Find("Image");
        _buttons.push_back({
            .button = made->RequireComponent<Button>(),
            .backButton = made->RequireComponent<HardwareButton>(),
            .gameObject = made,
            .image = picture->gameObject()->RequireComponent<Image>(),
            .text = made->GetComponentInChildren<Text>(Search::IncludeInactive),
        });
        // One listener for good: closing may bring back the dialog below, which sets the same button up again while
        // its click is still being handled, and must not be pressed by it.
        made->RequireComponent<Button>()->onClick.Add(this, [this, index = _buttons.size() - 1] { Clicked(index); });
    }
    for (size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i].gameObject->SetActive(i < count);
    }
}

void ModalWindow::SetUpButton(ButtonInstance& instance, const ButtonSetUp& setUp, size_t index, size_t count) {
    instance.button->interactable = setUp.Interactable;

    Ref<Sprite> background = setUp.CustomSprite;
    if (!background) {
        // A lone button stays blue. Of three, indexes 0 and 1 are blue and index 2 is green. A
        // custom sprite overrides both colours.
        const bool isLastOfSeveral = index == count - 1 && index > 0;
        background = isLastOfSeveral ? _modalConfig->buttonGreen : _modalConfig->buttonBlue;
    }
    if (const Ref<Image> backdrop = instance.gameObject->GetComponent<Image>()) {
        backdrop->sprite = background;
    }

    // The caller's callback runs before the dialog closes.
    instance.onClick = setUp.OnClick;
    instance.closeOnClick = setUp.CloseOnClick;

    // A button shows either its picture or its text. Both objects are switched each time, since a
    // reused button may have shown the other kind before.
    instance.image->gameObject()->SetActive(static_cast<bool>(setUp.Image));
    if (instance.text) {
        instance.text->gameObject()->SetActive(!setUp.Image);
    }
    if (setUp.Image) {
        instance.image->sprite = setUp.Image;
    } else if (instance.text) {
        instance.text->text(setUp.Text);
        instance.text->fontSize(setUp.TextSize * buttonFontScale);
    }
}

void ModalWindow::Clicked(size_t index) {
    // Both values are copied before the call, because the callback may open another dialog, which
    // overwrites this entry and may even reallocate _buttons while the function is still running.
    const std::function<void()> onClick = _buttons[index].onClick;
    const bool closeOnClick = _buttons[index].closeOnClick;
    if (onClick) {
        onClick();
    }
    if (closeOnClick) {
        Close();
    }
}

void ModalWindow::Close() {
    if (_pauseOnOpen) {
        _contexts->game().isPaused(false);
    }
    // Goes over the whole pool, not just the buttons of the current dialog, so no pooled button
    // keeps its back-key component enabled behind a hidden window.
    for (const ButtonInstance& instance : _buttons) {
        instance.backButton->enabled(false);
    }
    _closeHardwareButton->enabled(false);
    Show(*_canvasGroup, false);
    // Raised last, so that a listener which opens the next dialog at once finds this one fully
    // closed; any step placed after it would undo part of that new dialog.
    Closed().Invoke();
}

} // namespace Kelmaro::Common
