#pragma once
// Qt's X11 connection made so that a shortage of descriptors cannot end or hang it: its
// shared-memory images come as descriptors inside X replies, and a reply read while no
// descriptor is free loses its descriptor, after which the connection breaks (or waits for
// it for good). Without them the windows' pictures go through the connection itself.

namespace platform::desktop {

// Create before the QApplication and call connectionMade() once it exists: the setting is
// Qt's alone and programs started later do not inherit it.
class DescriptorSafeDisplay {
public:
    DescriptorSafeDisplay();
    ~DescriptorSafeDisplay() { connectionMade(); }
    DescriptorSafeDisplay(const DescriptorSafeDisplay&) = delete;
    DescriptorSafeDisplay& operator=(const DescriptorSafeDisplay&) = delete;
    void connectionMade();

private:
    bool set_ = false;
};

}  // namespace platform::desktop
