#include "platform/desktop/key_combination.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

using namespace platform::desktop;

TEST(KeyCombinationTest, ParsesWhatUsersWrite) {
    const struct {
        const char* text;
        unsigned modifiers;
        unsigned keysym;
    } cases[] = {
        {"ctrl+alt+space", Control | Alt, XKB_KEY_space},
        {"Ctrl+Alt+Space", Control | Alt, XKB_KEY_space},
        {" control + ALT + space ", Control | Alt, XKB_KEY_space},
        {"alt+ctrl+space", Control | Alt, XKB_KEY_space},
        {"super+a", Super, XKB_KEY_a},
        {"win+A", Super, XKB_KEY_a},       // a letter names its key, not its shifted symbol
        {"meta+shift+z", Super | Shift, XKB_KEY_z},
        {"F12", 0, XKB_KEY_F12},           // a key alone
        {"ctrl+f1", Control, XKB_KEY_F1},
        {"ctrl+return", Control, XKB_KEY_Return},
        {"alt+1", Alt, XKB_KEY_1},
        {"ctrl+kp_add", Control, XKB_KEY_KP_Add},
        {"ctrl+plus", Control, XKB_KEY_plus},
        {"ctrl+ctrl+x", Control, XKB_KEY_x},
        {"\tctrl\v+\falt+space\r", Control | Alt, XKB_KEY_space},
        {"ctrl+XF86AudioPlay", Control, XKB_KEY_XF86AudioPlay},
    };
    // velmo-strell checks the text as plain C++, the launcher reads it from a QString: both the same.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const KeyCombination expected{c.modifiers, c.keysym};
        EXPECT_EQ(expected, ParseKeyCombination(QString::fromUtf8(c.text)));
        EXPECT_EQ(expected, ParseKeyCombinationText(c.text));
    }
}

TEST(KeyCombinationTest, RefusesWhatNamesNoKey) {
    for (const char* text : {
             "", "   ", "ctrl+", "+space", "ctrl++", "ctrl+alt", "alt", "ctrl+alt+",
             "hyper+space",        // no such modifier
             "ctrl+nokey",         // no such key name
             "ctrl+space+alt",     // the key comes last
             "ctrl+alt+space bar", "ctrl+é", "ctrl+ctrl-a", "ctrl,alt,space",
             "ctrl+alt+space\r\nalt",  // one line only
             "\xc5\xbfhift+a",           // a letter that folds to an ASCII one is none
             "ctrl+\xc2\xa0" "a",       // only ASCII blanks around the parts
             "ctrl+\xff",                // no UTF-8
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseKeyCombination(QString::fromUtf8(text)).has_value());
        EXPECT_FALSE(ParseKeyCombinationText(text).has_value());
    }
}

}  // namespace
