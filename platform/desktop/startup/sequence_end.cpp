#include "platform/desktop/startup/sequence_end.h"

#include "platform/desktop/startup/startup_message_send.h"
#include "platform/desktop/startup/startup_notification.h"

#include <xcb/xcb.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::desktop {

namespace {

// The message in its pieces, from a window of its own (receivers join the pieces by window),
// confirmed by a round trip so that nothing is lost when the connection closes.
void SendRemove(const std::string& startupId) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t sender = xcb_generate_id(connection);
    xcb_create_window(connection, 0, sender, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    SendStartupMessage(connection, root, sender, StartupMessage("remove", {{"ID", startupId}}));
    xcb_destroy_window(connection, sender);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}

}  // namespace

// In a thread of its own, so that a stalled X server cannot hold the program past the patience.
void EndStartupSequence(const std::string& startupId, std::chrono::milliseconds patience) {
    const char* display = std::getenv("DISPLAY");
    if (startupId.empty() || !display || !*display)
        return;
    struct Done {
        std::mutex mutex;
        std::condition_variable changed;
        bool sent = false;
    };
    auto done = std::make_shared<Done>();
    std::thread([startupId, done] {
        SendRemove(startupId);
        std::lock_guard lock(done->mutex);
        done->sent = true;
        done->changed.notify_all();
    }).detach();
    std::unique_lock lock(done->mutex);
    done->changed.wait_for(lock, patience, [&] { return done->sent; });
}

}  // namespace platform::desktop
