/*
 * Compiles an xkbcommon keymap from the given names and searches it key by key for a symbol.
 * KeymapGivesKeysym makes the context and the keymap, walks the range of keycodes and has KeyGives
 * look through one key's layouts and levels. Both sides are compared in lower case, so a letter
 * matches whichever case is asked for.
 */
#include "platform/desktop/keyboard_keymap.h"

#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace platform::desktop {

namespace {

struct ContextFree {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapFree {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};

// wanted must already be in lower case: only the keymap's symbols are lowered here, so a capital
// would match nothing.
bool KeyGives(xkb_keymap* keymap, xkb_keycode_t key, xkb_keysym_t wanted) {
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, key);
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
        const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, key, layout);
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            // The keymap owns this array. A level may carry several symbols or none.
            const xkb_keysym_t* symbols = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(keymap, key, layout, level, &symbols);
            for (int i = 0; i < count; ++i)
                if (xkb_keysym_to_lower(symbols[i]) == wanted)
                    return true;
        }
    }
    return false;
}

}  // namespace

bool KeymapGivesKeysym(const SwayKeyboardNames& names, unsigned keysym) {
    const std::unique_ptr<xkb_context, ContextFree> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (!context)
        return true;
    // ruleNames only points into these arrays, so they have to live until the keymap is made.
    const QByteArray rules = names.rules.toUtf8(), model = names.model.toUtf8(), layout = names.layout.toUtf8(),
                     variant = names.variant.toUtf8(), options = names.options.toUtf8();
    // xkbcommon fills a null name from its defaults.
    const auto orNull = [](const QByteArray& name) { return name.isEmpty() ? nullptr : name.constData(); };
    const xkb_rule_names ruleNames{orNull(rules), orNull(model), orNull(layout), orNull(variant), orNull(options)};
    const std::unique_ptr<xkb_keymap, KeymapFree> keymap(
        xkb_keymap_new_from_names(context.get(), &ruleNames, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return true;
    const xkb_keysym_t wanted = xkb_keysym_to_lower(keysym);
    for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap.get()); key <= xkb_keymap_max_keycode(keymap.get()); ++key)
        if (KeyGives(keymap.get(), key, wanted))
            return true;
    return false;
}

}  // namespace platform::desktop
