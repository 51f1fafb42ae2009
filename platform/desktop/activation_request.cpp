#include "platform/desktop/activation_request.h"

namespace platform::desktop {

void ActivationRequest::ReportFocused() {
    if (focusCame_)
        return;
    focusCame_ = true;
    QMetaObject::invokeMethod(this, &ActivationRequest::focused, Qt::QueuedConnection);
}

}  // namespace platform::desktop
