#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Injection/SceneContainer.h"
#include "_KelmaroCommon/Scripts/Modal/ModalWindowParams.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

class IModalWindow;
class ModalConfig;

/// Shows dialogs.
class IModalService {
public:
    virtual ~IModalService() = default;
    /// Covers whatever dialog is shown; closing the new one brings that back.
    virtual void ShowModal(ModalWindowParams params) = 0;
    /// A header and a main text, which only a tap on the background closes.
    virtual void ShowModal(std::string header, std::string content) = 0;
    /// Closes every dialog, the covered ones too.
    virtual void CloseAllModals() = 0;
    /// Closes the dialog on top, bringing back the one below.
    virtual void CloseLastModal() = 0;
};

/// Keeps the stack of shown dialogs and shows its top in the one modal window.
class ModalService final : public Injectable, public IModalService {
public:
    ModalService();

    /// Builds the modal window under that object, hidden. Needed once before any dialog is shown.
    void SetRoot(Ref<GameObject> rootObject);

    void ShowModal(ModalWindowParams params) override;
    void ShowModal(std::string header, std::string content) override;
    void CloseAllModals() override;
    void CloseLastModal() override;

    /// The dialogs shown and not yet closed; the last is on top.
    const std::vector<ModalWindowParams>& stack() const { return _modalWindowParams; }

private:
    void ModalWindowClosed();
    Injected<ModalConfig> modalConfig{this};
    Injected<Container> _diContainer{this};
    Ref<IModalWindow> _modalWindow;
    std::vector<ModalWindowParams> _modalWindowParams;
};

/// Binds the modal service and its configuration.
class ModalInstaller final : public Asset, public IInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

    Ref<ModalConfig> modalConfig;
};

/// Layout references of a dialog's template, kept for designers; nothing reads them.
class ModalLayout final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    std::string _name;
    Ref<GameObject> _content;
    Ref<GameObject> _header;
    Ref<GameObject> _iconImage;
    Ref<GameObject> _buttonTemplate;
    Ref<GameObject> _closeButton;
    Ref<GameObject> _modalPanelObject;
    Ref<Transform> _buttonsPanelTransform;
};

} // namespace Kelmaro::Common

/// Marks the object under which the modal window is built, as soon as it wakes.
class ModalWindowRoot final : public Engine::Behaviour {
    void Awake() override;

    Engine::Injected<Kelmaro::Common::ModalService> _modalService{this};
};
