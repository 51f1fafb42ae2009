/*
 * Checks which Qt platform plugin a program asks for in a given desktop session, and how that
 * request reaches Qt. The first test feeds session descriptions to ChosenPlatformPlugin, the
 * program's own pick, and to EffectivePlatformPlugin, the plugin in use once the user's setting
 * and Qt's default have had their say. The second builds an argument vector as main() gets it,
 * passes it through QtArguments and reads back what Qt would see.
 */
#include "platform/desktop/platform_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::desktop::ChosenPlatformPlugin;
using platform::desktop::EffectivePlatformPlugin;
using platform::desktop::QtArguments;
using platform::desktop::SessionEnvironment;

TEST(PlatformChoiceTest, ThePluginForEachSession) {
    // An empty chosen means the program names no plugin and leaves the matter to the user's
    // setting or to Qt, so effective can still be filled in. With both displays present, sway gets
    // the native plugin and the other desktops go through XWayland; desktop names are compared
    // entry by entry between colons, so swayfx is not sway.
    const struct {
        SessionEnvironment session;
        const char* chosen;
        const char* effective;
    } cases[] = {
        {{":0", "", "", "", "", "", ""}, "", "xcb"},                                  // X11: Qt's own pick
        {{":0", "wayland-0", "", "GNOME", "", "", ""}, "xcb", "xcb"},                 // through XWayland
        {{":0", "wayland-0", "", "ubuntu:GNOME", "", "", ""}, "xcb", "xcb"},
        {{":1", "wayland-0", "", "KDE", "", "", ""}, "xcb", "xcb"},
        {{":0", "wayland-1", "", "sway", "", "", ""}, "wayland", "wayland"},          // native on sway
        {{":0", "wayland-1", "", "", "/run/user/1/sway-ipc.sock", "", ""}, "wayland", "wayland"},
        {{":0", "wayland-1", "", "swayfx:other", "", "", ""}, "xcb", "xcb"},          // a name that only begins so
        {{"", "wayland-0", "", "GNOME", "", "", ""}, "wayland", "wayland"},           // no XWayland
        {{":0", "wayland-0", "wayland", "GNOME", "", "", ""}, "", "wayland"},         // the user's choice stands
        {{":0", "wayland-1", "xcb", "sway", "", "", ""}, "", "xcb"},
        {{"", "", "offscreen", "", "", "", ""}, "", "offscreen"},
        {{":0", "wayland-0", "wayland;xcb", "GNOME", "", "", ""}, "", "wayland"},  // the first Qt tries
        // No Wayland display named: Qt picks by the session's type, but never natively on GNOME.
        {{":0", "", "", "", "", "wayland", ""}, "", "wayland"},
        {{":0", "", "", "GNOME", "", "wayland", ""}, "", "xcb"},
        {{":0", "", "", "", "", "wayland", "gnome"}, "", "xcb"},
        {{":0", "", "", "", "", "x11", ""}, "", "xcb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session.display + "|" + c.session.waylandDisplay + "|" + c.session.qtPlatform + "|" +
                     c.session.currentDesktop + "|" + c.session.swaySocket);
        EXPECT_EQ(c.chosen, ChosenPlatformPlugin(c.session));
        EXPECT_EQ(c.effective, EffectivePlatformPlugin(c.session));
        // Holds for each row, also where the session already names another plugin.
        EXPECT_EQ("offscreen", EffectivePlatformPlugin(c.session, "offscreen"));  // Qt's argument comes first
    }
}

// Qt gets the choice as its own argument, right after the program's name; arguments that
// name a platform already are left as they are.
TEST(PlatformChoiceTest, TheChoiceGoesToQtAsItsArgument) {
    // The same session as the second row above, where the pick is xcb; the one below differs only
    // in the user's own setting, which leaves nothing to add.
    const SessionEnvironment gnome{":0", "wayland-0", "", "GNOME", "", "", ""};
    const SessionEnvironment chosenByUser{":0", "wayland-0", "wayland", "GNOME", "", "", ""};
    const struct {
        std::vector<std::string> given;
        SessionEnvironment session;
        std::vector<std::string> toQt;
    } cases[] = {
        {{"velmos.exe"}, gnome, {"velmos.exe", "-platform", "xcb"}},
        {{"velmos.exe", "--show"}, gnome, {"velmos.exe", "-platform", "xcb", "--show"}},
        {{"velmos.exe", "--show"}, chosenByUser, {"velmos.exe", "--show"}},
        {{"setup.exe", "-platform", "wayland"}, gnome, {"setup.exe", "-platform", "wayland"}},
        {{"setup.exe", "--platform", "offscreen"}, gnome, {"setup.exe", "--platform", "offscreen"}},
    };
    for (const auto& c : cases) {
        // Qt takes writable char pointers, so they must point into a copy that stays alive, and is
        // not resized, as long as arguments is used.
        std::vector<std::string> storage = c.given;
        std::vector<char*> argv;
        for (std::string& argument : storage)
            argv.push_back(argument.data());
        // As in main(), a null pointer follows the last argument and is not counted in argc.
        argv.push_back(nullptr);
        QtArguments arguments(static_cast<int>(storage.size()), argv.data(), c.session);
        std::vector<std::string> toQt(arguments.argv(), arguments.argv() + arguments.argc());
        EXPECT_EQ(c.toQt, toQt) << c.given.back();
        // Inserting two arguments moves the end, so the closing null has to move with it: for one
        // argument given, from index 1 to index 3.
        EXPECT_EQ(nullptr, arguments.argv()[arguments.argc()]);
    }
}

}  // namespace
