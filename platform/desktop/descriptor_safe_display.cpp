#include "platform/desktop/descriptor_safe_display.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform::desktop {

namespace {

constexpr char NoSharedImages[] = "QT_XCB_NO_MITSHM";

}  // namespace

DescriptorSafeDisplay::DescriptorSafeDisplay() : set_(!qEnvironmentVariableIsSet(NoSharedImages)) {
    if (set_)
        qputenv(NoSharedImages, QByteArrayLiteral("1"));
}

void DescriptorSafeDisplay::connectionMade() {
    if (set_)
        qunsetenv(NoSharedImages);
    set_ = false;
}

}  // namespace platform::desktop
