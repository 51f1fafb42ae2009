/*
 * Keeps one fixed table of built-in commands with their descriptions and answers two questions
 * from it: which names there are, in table order, and what a given name does. Both read the same
 * table, so a name taken from the list finds its description. Nothing here changes at run time.
 */
#include "launcher/options/command_descriptions.h"

#include <array>

namespace launcher {

namespace {

// Both pointers refer to string literals, which keeps the table constexpr. The texts are read as
// Latin-1.
struct Command {
    const char* name;
    const char* description;
};

// The "web" example ends with the page that a shortcut named ms would open.
constexpr std::array<Command, 12> Commands = {{
    {"exit", "This command shuts down the program"},
    {"help", "This command brings up the help screen"},
    {"support",
     "This command shows you the contact number and address for this product. It can be used for "
     "additional help using Velmo Strell, enquiries, critisms and additional sales."},
    {"edit file", "This command opens the file associations database"},
    {"web",
     "This command opens a web page for you. You must either specify a URL address or a web shortcut "
     "after the command. E.g. web ms, will open the web page: http://www.microsoft.com"},
    {"dir",
     "This command opens a folder for you. You must either specify a folder name or a folder shortcut "
     "after the command. E.g. dir c:\\velmos will open the folder: c:\\velmos"},
    {"new file", "This lets you create new file shortcuts"},
    {"new dir", "This command lets you create new folder shortcuts"},
    {"new web", "This command lets you create new web shortcuts"},
    {"display", "This command lets you edit the wallpaper shown on the Velmo Strell window"},
    {"docs", "This command opens the folder where you keep all of your documents"},
    {"edit docs", "This command lets you change the folder where you keep all of your documents"},
}};

}  // namespace

// The table's order is the order shown, so moving a row moves the command in the list.
QStringList BuiltInCommandNames() {
    QStringList names;
    for (const Command& command : Commands)
        names.append(QString::fromLatin1(command.name));
    return names;
}

// The whole text must match, case included: "new dir" finds its description, while "New dir" or
// "dir c:\velmos" gives nullopt.
std::optional<QString> CommandDescription(const QString& command) {
    for (const Command& entry : Commands) {
        if (command == QLatin1String(entry.name))
            return QString::fromLatin1(entry.description);
    }
    return std::nullopt;
}

}  // namespace launcher
