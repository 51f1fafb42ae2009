// The summon command as GNOME's custom shortcut holds it: whatever the arguments (a prefix's
// path may hold any character but NUL), GNOME's settings daemon splits the command line, as
// the shell quotes, into exactly those arguments.

#include "platform/desktop/gio.h"
#include "platform/desktop/gnome_command_line.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QStringList arguments;
    for (const QByteArray& field : fuzzing::Bytes(data, size).split('\0'))
        arguments << QString::fromUtf8(field);
    const QByteArray commandLine = platform::desktop::GnomeCommandLine(arguments).toUtf8();
    int count = 0;
    gchar** split = nullptr;
    FUZZ_CHECK(g_shell_parse_argv(commandLine.constData(), &count, &split, nullptr));
    QStringList read;
    for (int i = 0; i < count; ++i)
        read << QString::fromUtf8(split[i]);
    g_strfreev(split);
    FUZZ_CHECK(read == arguments);
    return 0;
}
