/*
 * Works out which keys a sway config leaves bound in its default mode, and which keyboard layout
 * names it sets. Lines are joined, block headers are put before the lines inside them, variables
 * are replaced, and each resulting command runs in file order, with included files read at the
 * place of their include. Later commands change what earlier ones left, so the result is the state
 * after the last line. The combination functions below translate between sway's text and
 * KeyCombination, and the reader uses them to compare bindings.
 */
#include "platform/desktop/sway_config.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <xkbcommon/xkbcommon.h>

#include <algorithm>

namespace platform::desktop {

namespace {

// sway's modifier names and the aliases users write, with the X masks KeyCombination uses.
std::optional<unsigned> SwayModifierNamed(const QString& name) {
    // Several names share a mask, so "mod4+d" and "Super+d" parse to the same combination.
    static const struct { const char* name; unsigned mask; } names[] = {
        {"shift", Shift}, {"lock", 0x02},    {"caps", 0x02},  {"control", Control}, {"ctrl", Control},
        {"mod1", Alt},    {"alt", Alt},      {"mod2", 0x10},  {"mod3", 0x20},       {"mod4", Super},
        {"super", Super}, {"logo", Super},   {"mod5", 0x80},
    };
    for (const auto& entry : names)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.mask;
    return std::nullopt;
}

// Words as sway splits a command: blanks apart, quotes keeping blanks inside a word.
QStringList Words(const QString& line) {
    QStringList words;
    QString word;
    // Null outside quotes; otherwise the character that closes the current quote, so the other
    // kind of quote is kept as text.
    QChar quote;
    bool inWord = false;
    for (QChar c : line) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            // Set by the quote itself, so that "" counts as an empty word and is not lost.
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words.append(std::exchange(word, QString()));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

// Far longer than any value a config sets.
constexpr qsizetype LongestValue = 4096;
// Far deeper than any config nests its files, and far more files than any config has: an
// include through a link to its own folder would name new paths for ever.
constexpr int DeepestInclude = 16;
constexpr int MostFiles = 256;

// Holds the state of one whole reading. Variables, seen files and the include depth carry over
// into nested Read calls, so a variable set in an included file is known to the lines after the
// include.
class ConfigReader {
public:
    explicit ConfigReader(const SwayIncludedFiles& included) : included_(included) {}

    void Read(const SwayConfigFile& file) {
        // Noted before the lines run, so a file that includes itself, directly or through others,
        // is not read again.
        seen_.insert(QDir::cleanPath(file.path));
        const QStringList lines = JoinedLines(file.text);
        QStringList blocks;  // the words each open block puts before its lines
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines[i];
            if (line == QLatin1String("}")) {
                // A closing brace with no open block is passed over.
                if (!blocks.isEmpty())
                    blocks.removeLast();
                continue;
            }
            // A block opens at the end of its line, or on the next line alone.
            if (line.endsWith(QLatin1Char('{'))) {
                blocks.append(line.chopped(1).trimmed());
                continue;
            }
            if (i + 1 < lines.size() && lines[i + 1] == QLatin1String("{")) {
                blocks.append(line);
                ++i;
                continue;
            }
            // Inside `input * {` the line `xkb_layout de` becomes `input * xkb_layout de`, so Run
            // needs no notion of blocks.
            QStringList parts = blocks;
            parts.append(line);
            Run(Substituted(parts.join(QLatin1Char(' '))), QFileInfo(file.path).path());
        }
    }

    SwayConfigKeys keys;

private:
    // Lines without blanks around them, comments or empty lines; a line ending in a backslash
    // goes on on the next.
    static QStringList JoinedLines(const QString& text) {
        QStringList lines;
        QString pending;
        for (const QString& raw : text.split(QLatin1Char('\n'))) {
            QString line = raw.trimmed();
            // Comments are dropped before the backslash test, so one ending in a backslash does
            // not swallow the next line. Within a continued line, a leading # is ordinary text.
            if (pending.isEmpty() && (line.isEmpty() || line.startsWith(QLatin1Char('#'))))
                continue;
            if (line.endsWith(QLatin1Char('\\'))) {
                pending += line.chopped(1);
                continue;
            }
            line = (pending + line).trimmed();
            pending.clear();
            if (!line.isEmpty())
                lines.append(line);
        }
        // The text may end on a backslash; what was gathered until then still counts as a line.
        if (!pending.trimmed().isEmpty())
            lines.append(pending.trimmed());
        return lines;
    }

    // sway's variables put in, the longest name first where several fit.
    QString Substituted(const QString& line) const {
        if (Words(line).value(0) == QLatin1String("set"))
            return line;  // its name stays; its value is put in when the variable is set
        QString out;
        for (int i = 0; i < line.size();) {
            const QString* name = nullptr;
            // With $mod and $mod2 both set, "$mod2" must match the longer name, hence the sorted
            // list. A $ that begins no known name is copied as it stands, and inserted values are
            // not scanned again.
            if (line[i] == QLatin1Char('$'))
                for (const QString& each : variableNames_)
                    if (line.mid(i).startsWith(each)) {
                        name = &each;
                        break;
                    }
            if (name) {
                out += variables_.value(*name);
                i += int(name->size());
            } else {
                out += line[i++];
            }
        }
        return out;
    }

    void Run(const QString& line, const QString& folder) {
        QStringList words = Words(line);
        if (words.isEmpty())
            return;
        const QString command = words.takeFirst().toLower();
        if (command == QLatin1String("set") && words.size() >= 2 && words[0].startsWith(QLatin1Char('$'))) {
            const QString name = words[0];
            // `set $a $a$a` doubles a value at each line: a few dozen such lines would fill the memory.
            variables_.insert(name, Substituted(line.section(name, 1).trimmed()).left(LongestValue));
            // Rebuilt at each set, since Substituted relies on the list being complete and longest
            // first.
            variableNames_ = variables_.keys();
            std::sort(variableNames_.begin(), variableNames_.end(),
                      [](const QString& a, const QString& b) { return a.size() > b.size(); });
        } else if (command == QLatin1String("include") && !words.isEmpty() && depth_ < DeepestInclude) {
            ++depth_;
            // Both limits are tested again for each file, because reading one may add others to
            // seen_. The depth is restored afterwards, so it counts nesting and not the number of
            // includes.
            for (const SwayConfigFile& file : included_(words.join(QLatin1Char(' ')), folder))
                if (!seen_.contains(QDir::cleanPath(file.path)) && seen_.size() < MostFiles)
                    Read(file);
            --depth_;
        } else if (command == QLatin1String("bindsym") || command == QLatin1String("unbindsym")) {
            Bind(command == QLatin1String("bindsym"), words);
        } else if (command == QLatin1String("mode")) {
            // `mode <name> bindsym …` binds in that mode: only the default mode's keys are ours to fear.
            while (!words.isEmpty() && words.first().startsWith(QLatin1String("--")))
                words.removeFirst();
            // `mode default bindsym Mod4+d …` runs as `bindsym Mod4+d …`; for other modes the line
            // has no effect.
            if (words.size() >= 2 && words.first() == QLatin1String("default"))
                Run(words.mid(1).join(QLatin1Char(' ')), folder);
        } else if (command == QLatin1String("input") && words.size() >= 3) {
            Input(words);
        }
    }

    void Bind(bool bind, QStringList words) {
        // Flags such as --release come before the keys and do not matter to which keys are taken.
        while (!words.isEmpty() && words.first().startsWith(QLatin1String("--")))
            words.removeFirst();
        if (words.isEmpty())
            return;
        const auto combination = ParseSwayCombination(words.first());
        if (!combination)
            return;
        // Removed for both commands: unbindsym is then done, and bindsym adds its combination
        // once, so repeated bindings leave no duplicates.
        keys.bound.removeIf([&](const KeyCombination& each) { return SameKeyPress(each, *combination); });
        if (bind)
            keys.bound.append(*combination);
    }

    void Input(const QStringList& words) {
        const QString device = words[0];
        // Settings for one particular device are left out; only those for all inputs or all
        // keyboards count.
        if (device != QLatin1String("*") && device != QLatin1String("type:keyboard"))
            return;
        const QString setting = words[1].toLower();
        const QString value = words.mid(2).join(QLatin1Char(' '));
        SwayKeyboardNames& names = keys.keyboard;
        // The pairs are copies, but their pointers lead into keys.keyboard, so the last setting of
        // a name is the one kept.
        for (auto [name, field] : {std::pair{"xkb_rules", &names.rules}, std::pair{"xkb_model", &names.model},
                                   std::pair{"xkb_layout", &names.layout}, std::pair{"xkb_variant", &names.variant},
                                   std::pair{"xkb_options", &names.options}})
            if (setting == QLatin1String(name))
                *field = value;
    }

    // Only a reference: the function given must outlive the reader, as it does in
    // ReadSwayConfigKeys.
    const SwayIncludedFiles& included_;
    QSet<QString> seen_;
    int depth_ = 0;
    QHash<QString, QString> variables_;
    QStringList variableNames_;  // longest first
};

}  // namespace

SwayConfigKeys ReadSwayConfigKeys(const SwayConfigFile& main, const SwayIncludedFiles& included) {
    ConfigReader reader(included);
    reader.Read(main);
    return reader.keys;
}

// Takes modifiers and the key in any order, but needs exactly one key: "Mod4" alone and "a+b" both
// give nothing.
std::optional<KeyCombination> ParseSwayCombination(const QString& text) {
    KeyCombination combination;
    std::optional<unsigned> key;
    for (const QString& part : text.split(QLatin1Char('+'))) {
        // "Mod4++" splits into empty parts and is refused; the plus key has to be written by its
        // name.
        if (part.isEmpty())
            return std::nullopt;
        if (const auto modifier = SwayModifierNamed(part)) {
            combination.modifiers |= *modifier;
            continue;
        }
        const xkb_keysym_t keysym = xkb_keysym_from_name(part.toLatin1().constData(), XKB_KEYSYM_CASE_INSENSITIVE);
        if (keysym == XKB_KEY_NoSymbol || key)
            return std::nullopt;
        key = keysym;
    }
    if (!key)
        return std::nullopt;
    combination.keysym = *key;
    return combination;
}

// Writes modifiers in a fixed order, so Control, Alt and space give "Ctrl+Mod1+space". Masks other
// than these four are left out of the text.
QString SwayCombinationText(const KeyCombination& combination) {
    QStringList parts;
    for (auto [mask, name] : {std::pair{Super, "Mod4"}, std::pair{Control, "Ctrl"}, std::pair{Alt, "Mod1"},
                              std::pair{Shift, "Shift"}})
        if (combination.modifiers & mask)
            parts.append(QLatin1String(name));
    char name[64] = {};
    xkb_keysym_get_name(combination.keysym, name, sizeof name);
    parts.append(QString::fromLatin1(name));
    return parts.join(QLatin1Char('+'));
}

// Letter case is ignored but modifiers must match exactly: Mod4+D equals Mod4+d, while Shift+d
// differs from d.
bool SameKeyPress(const KeyCombination& a, const KeyCombination& b) {
    return a.modifiers == b.modifiers && xkb_keysym_to_lower(a.keysym) == xkb_keysym_to_lower(b.keysym);
}

}  // namespace platform::desktop
