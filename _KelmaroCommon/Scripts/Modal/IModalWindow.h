#pragma once

#include "_KelmaroCommon/Scripts/Collections/BetterEvent.h"

namespace Kelmaro::Common {

class ModalWindowParams;

/// The one window that shows a dialog's settings.
class IModalWindow {
public:
    static constexpr size_t ExpectedCallbacks = 10;

    /// Raised by every modal window each time it closes; it lasts as long as the application.
    static BetterEvent<>& Closed();

    virtual ~IModalWindow() = default;
    virtual void Open(const ModalWindowParams& settings) = 0;
    virtual void Close() = 0;
};

} // namespace Kelmaro::Common
