/*
 * Checks what PortalHotkey reports when the desktop portal cannot lend a key. The tests run
 * against a private D-Bus daemon with no services, so the result does not depend on the desktop
 * they run on. Each grab is given a handler that records outcomes in a Told, and the test then
 * runs the event loop until one arrives. A short extra wait shows whether anything is told twice,
 * or told to a grab already given up.
 */
#include "platform/desktop/portal_hotkey.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace platform::desktop;

const HotkeyOwner Owner{QStringLiteral("velmo-strell-0123456789ab"), QStringLiteral("Velmo Strell (test)"), {}};
const KeyCombination CtrlAltSpace{Control | Alt, 0x20};

// A D-Bus bus of the test's own on which nothing runs and nothing can be started.
class EmptyBus {
public:
    // The daemon picks the socket's name inside the temporary folder, so its address is known only
    // from the line it prints. The config names no service folders, which leaves the daemon
    // nothing to start on demand.
    EmptyBus() {
        const QString config = folder_.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                  "<policy context=\"default\"><allow send_destination=\"*\"/><allow own=\"*\"/>"
                                  "<allow eavesdrop=\"true\"/></policy></busconfig>")
                       .arg(folder_.path())
                       .toUtf8());
        // Closing writes the buffered text out before the daemon reads it.
        file.close();
        // Without --nofork the daemon could leave this process object, and kill() would miss it.
        daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config,
                                                      QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        EXPECT_TRUE(daemon_.waitForStarted()) << "dbus-daemon (Debian package dbus-daemon) did not start";
        EXPECT_TRUE(daemon_.waitForReadyRead(10000));
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    // Qt keeps connections by name, and connecting under a known name gives back the old one.
    // Dropping it lets the next test's bus use the same name with its own address.
    ~EmptyBus() {
        QDBusConnection::disconnectFromBus(QStringLiteral("empty"));
        daemon_.kill();
        daemon_.waitForFinished();
    }
    QDBusConnection connect() { return QDBusConnection::connectToBus(address_, QStringLiteral("empty")); }

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
};

// The handler keeps a pointer to this object, so a Told must stay where it is while outcomes can
// still come in.
struct Told {
    std::vector<GrabOutcome> outcomes;
    GlobalHotkey::OutcomeHandler handler() {
        return [this](GrabOutcome outcome) { outcomes.push_back(outcome); };
    }
};

// Where no portal answers, the launcher hears at once that this desktop lends no key, and
// hears it once; a key without a name is told as such without asking anybody.
TEST(PortalHotkeyTest, TellsWhatTheDesktopCannotDo) {
    EmptyBus emptyBus;
    const struct {
        const char* name;
        std::optional<QDBusConnection> bus;
        KeyCombination combination;
        GrabOutcome outcome;
    } cases[] = {
        {"no bus at all",
         QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("none")),
         CtrlAltSpace, GrabOutcome::NotOffered},
        {"a bus without the portal", emptyBus.connect(), CtrlAltSpace, GrabOutcome::NotOffered},
        {"a key symbol without a name", emptyBus.connect(), KeyCombination{Control, 0x20000000},
         GrabOutcome::NoSuchKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PortalHotkey hotkey(Owner, *c.bus);
        Told told;
        QElapsedTimer clock;
        clock.start();
        hotkey.grab(c.combination, [](const ActivationTokens&) {}, told.handler());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !told.outcomes.empty(); }, 10000));
        // An error answer from the bus comes quickly; taking 5 seconds or more would mean that
        // only a timeout ended the wait.
        EXPECT_LT(clock.elapsed(), 5000) << "told only at the deadline";
        QTest::qWait(200);
        // Comparing the whole list also fails on a second outcome that came in during the 200 ms.
        EXPECT_EQ(std::vector<GrabOutcome>{c.outcome}, told.outcomes);
    }
}

// A grab given up, or replaced by a later one, is told nothing more.
TEST(PortalHotkeyTest, TellsNothingOfAGrabGivenUp) {
    EmptyBus emptyBus;
    PortalHotkey hotkey(Owner, emptyBus.connect());
    Told first, second;
    // No event loop runs between this grab and the release, so an answer from the bus can only
    // arrive after the grab is given up. An outcome told from within grab() itself would land in
    // first and fail the test.
    hotkey.grab(CtrlAltSpace, [](const ActivationTokens&) {}, first.handler());
    hotkey.release();
    hotkey.grab(CtrlAltSpace, [](const ActivationTokens&) {}, second.handler());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !second.outcomes.empty(); }, 10000));
    QTest::qWait(200);
    EXPECT_TRUE(first.outcomes.empty());
    EXPECT_EQ(std::vector<GrabOutcome>{GrabOutcome::NotOffered}, second.outcomes);
}

}  // namespace
