#include "platform/desktop/qt_activation_filter.h"

#include <QGuiApplication>
#include <QList>
#include <QMetaMethod>
#include <QtCore/private/qmetaobject_p.h>
#include <QtCore/private/qobject_p_p.h>

#include <cstring>

#include <dlfcn.h>

namespace platform::desktop {

namespace {

using Connection = QObjectPrivate::Connection;

// A connection's function, when it is one of Qt's Wayland plugin's own (Qt names no other
// way to it: its context is the application, and the plugin's code is where it lives).
bool MadeByWaylandPlugin(const Connection* c) {
    if (!c->isSlotObject || !c->slotObj)
        return false;
    static_assert(sizeof(QtPrivate::QSlotObjectBase) == 2 * sizeof(void*));
    void* impl = nullptr;  // after its reference count
    std::memcpy(&impl, reinterpret_cast<const char*>(c->slotObj) + sizeof(void*), sizeof impl);
    Dl_info info{};
    return impl && ::dladdr(impl, &info) != 0 && info.dli_fname &&
           std::strstr(info.dli_fname, "libQt6WaylandClient.so") != nullptr;
}

// The signal's list of connections, read on the windows' thread, where they are made.
QList<QMetaObject::Connection> WaylandPluginConnections() {
    QList<QMetaObject::Connection> found;
    QObjectPrivate::ConnectionData* connections = QObjectPrivate::get(qGuiApp)->connections.loadAcquire();
    const int signal = QMetaObjectPrivate::signalIndex(QMetaMethod::fromSignal(&QGuiApplication::focusObjectChanged));
    if (!connections || signal < 0 || signal >= connections->signalVectorCount())
        return found;
    const QObjectPrivate::ConnectionList& list = connections->signalVector.loadAcquire()->at(signal);
    for (Connection* c = list.first.loadAcquire(); c; c = c->nextConnectionList.loadAcquire()) {
        if (!c->receiver.loadAcquire() || !MadeByWaylandPlugin(c))
            continue;
        // A handle as QObject::connect gives it: one more reference to the connection.
        static_assert(sizeof(QMetaObject::Connection) == sizeof(void*));
        c->ref();
        QMetaObject::Connection handle;
        void* pointer = c;
        std::memcpy(static_cast<void*>(&handle), &pointer, sizeof pointer);
        found.append(std::move(handle));
    }
    return found;
}

void CutOffWaylandPlugin() {
    for (const QMetaObject::Connection& connection : WaylandPluginConnections())
        QObject::disconnect(connection);
}

}  // namespace

// Made before any window is shown, ours is the first of the signal's connections: it runs
// first on each change and cuts off the plugin's before that is reached (a connection cut
// during the signal is skipped).
QtActivationFilter::QtActivationFilter() {
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, [] { CutOffWaylandPlugin(); });
    CutOffWaylandPlugin();
}

QtActivationFilter::~QtActivationFilter() = default;

}  // namespace platform::desktop
