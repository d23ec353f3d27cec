/*
 * Runs a stack of dialogs through a single window. ModalWindowRoot hands its object to SetRoot,
 * which builds the window; until then ShowModal throws. ShowModal pushes settings and opens them,
 * and closing the window raises the shared Closed event, on which ModalWindowClosed pops the top,
 * reopens the one below and runs the callbacks. The stack therefore shrinks in response to the
 * event, not in CloseLastModal itself.
 */
#include "_KelmaroCommon/Scripts/Modal/ModalService.h"

#include "Engine/Core/PerApplication.h"
#include "_KelmaroCommon/Scripts/Modal/IModalWindow.h"
#include "_KelmaroCommon/Scripts/Modal/ModalConfig.h"

namespace Kelmaro::Common {

namespace {

struct SharedClosedEvent {
    // The initializer supplies the capacity argument, so the struct can be built without any.
    BetterEvent<> event{IModalWindow::ExpectedCallbacks};
};

} // namespace

BetterEvent<>& IModalWindow::Closed() {
    return PerApplication<SharedClosedEvent>().event;
}

ModalService::ModalService() {
    IModalWindow::Closed().Add(this, &ModalService::ModalWindowClosed);
}

void ModalService::SetRoot(Ref<GameObject> rootObject) {
    const Ref<GameObject> made =
        _diContainer->Instantiate(modalConfig->modalWindowTemplate, {.parent = rootObject->transform()});
    _modalWindow = made->GetComponent<IModalWindow>();
    if (!_modalWindow) {
        throw Error("The modal window template \"{}\" has no modal window on its object.",
                    modalConfig->modalWindowTemplate->name());
    }
    // Hides the new window. If this raises Closed while no dialog is stacked, ModalWindowClosed
    // returns at once.
    _modalWindow->Close();
}

void ModalService::ShowModal(ModalWindowParams params) {
    if (!_modalWindow) {
        throw Error("No dialog can be shown before a ModalWindowRoot has built the modal window.");
    }
    // The settings are stored before the window opens, so that a close raised from then on finds
    // its own entry on top.
    _modalWindowParams.push_back(std::move(params));
    _modalWindow->Open(_modalWindowParams.back());
}

void ModalService::ShowModal(std::string header, std::string content) {
    ModalWindowParams params;
    params.SetHeader(std::move(header)).SetContent(std::move(content));
    ShowModal(std::move(params));
}

void ModalService::ModalWindowClosed() {
    // Closed can also arrive with nothing stacked, as from SetRoot or CloseAllModals, and back()
    // on an empty vector would be undefined.
    if (_modalWindowParams.empty()) {
        return;
    }
    // The closed dialog's callbacks run after the one below is back, so that one of them may show a new dialog on top.
    const std::vector<std::function<void()>> onClosed = std::move(_modalWindowParams.back().OnClosed);
    // This destroys the entry, which is why its callbacks were moved out first. With A below B,
    // closing B leaves A on top to be reopened.
    _modalWindowParams.pop_back();
    if (!_modalWindowParams.empty() && _modalWindow) {
        _modalWindow->Open(_modalWindowParams.back());
    }
    for (const std::function<void()>& callback : onClosed) {
        callback();
    }
}

void ModalService::CloseAllModals() {
    // The stack is emptied before the window closes, so that the Closed event finds nothing to
    // reopen and no callbacks to run a second time. A callback below may also show a new dialog
    // without disturbing the loop.
    std::vector<ModalWindowParams> closing = std::exchange(_modalWindowParams, {});
    if (_modalWindow) {
        _modalWindow->Close();
    }
    // Runs from the top dialog down, the order in which closing them one by one would have gone.
    for (auto dialog = closing.rbegin(); dialog != closing.rend(); ++dialog) {
        for (const std::function<void()>& callback : dialog->OnClosed) {
            callback();
        }
    }
}

void ModalService::CloseLastModal() {
    if (_modalWindow) {
        _modalWindow->Close();
    }
}

void ModalInstaller::Describe(Fields& fields) {
    fields.Add("modalConfig", modalConfig).Required();
}

void ModalInstaller::InstallBindings(Container& container) {
    container.Bind<ModalService>();
    container.BindInstance<ModalConfig>(*modalConfig);
}

void ModalLayout::Describe(Fields& fields) {
    fields.Add("_name", _name);
    fields.Add("_content", _content);
    fields.Add("_header", _header);
    fields.Add("_iconImage", _iconImage);
    fields.Add("_buttonTemplate", _buttonTemplate);
    fields.Add("_closeButton", _closeButton);
    fields.Add("_modalPanelObject", _modalPanelObject);
    fields.Add("_buttonsPanelTransform", _buttonsPanelTransform);
}

} // namespace Kelmaro::Common

void ModalWindowRoot::Awake() {
    _modalService->SetRoot(gameObject());
}
