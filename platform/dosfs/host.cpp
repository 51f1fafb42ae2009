#include "platform/dosfs/host.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::dosfs::detail {

QByteArray hostBytes(const QString& hostPath) { return QFile::encodeName(hostPath); }

bool hostIsFolder(const QString& hostPath) {
    struct stat st {};
    return !hostPath.isEmpty() && ::stat(hostBytes(hostPath).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool hostIsFile(const QString& hostPath) {
    struct stat st {};
    return !hostPath.isEmpty() && ::stat(hostBytes(hostPath).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool hostEntryPresent(const QString& hostPath) {
    struct stat st {};
    return !hostPath.isEmpty() && ::lstat(hostBytes(hostPath).constData(), &st) == 0;
}

QString hostParent(const QString& hostPath) {
    const qsizetype cut = hostPath.lastIndexOf(QLatin1Char('/'));
    if (cut <= 0)
        return QStringLiteral("/");
    return hostPath.left(cut);
}

QString hostName(const QString& hostPath) { return hostPath.mid(hostPath.lastIndexOf(QLatin1Char('/')) + 1); }

QString hostJoin(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

void syncFolder(const QString& hostFolder) {
    const int fd = ::open(hostBytes(hostFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QList<HostEntry> hostEntries(const QString& hostFolder) {
    QList<HostEntry> out;
    const QDir dir(hostFolder);
    const auto visible = [](const QString& name) {
        return !isReservedName(name) && !name.contains(QLatin1Char('\\'));
    };
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (visible(name))
            out.append({name, true});
    }
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        if (visible(name))
            out.append({name, false});
    }
    return out;
}

DosPath splitAbsolute(const QString& absoluteDosPath) {
    DosPath out;
    out.drive = absoluteDosPath.isEmpty() ? QChar() : absoluteDosPath[0].toLower();
    out.parts = absoluteDosPath.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return out;
}

// ---- ReplacementFile -------------------------------------------------------------------------

ReplacementFile::ReplacementFile(const QString& hostFolder) {
    for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
        const QString name = QStringLiteral(".velmo-%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        path_ = hostJoin(hostFolder, name);
        fd_ = ::open(hostBytes(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0)
        path_.clear();
}

ReplacementFile::~ReplacementFile() { discard(); }

void ReplacementFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!path_.isEmpty()) {
        ::unlink(hostBytes(path_).constData());
        path_.clear();
    }
}

bool ReplacementFile::write(const char* data, qsizetype size) {
    while (ok_ && size > 0) {
        const ssize_t written = ::write(fd_, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ok_ = false;
            break;
        }
        data += written;
        size -= written;
    }
    return ok_ && fd_ >= 0;
}

bool ReplacementFile::setMode(unsigned mode) {
    if (fd_ < 0 || ::fchmod(fd_, mode & 0777) != 0)
        ok_ = false;
    return ok_;
}

bool ReplacementFile::commit(const QString& targetHostPath) {
    if (fd_ < 0 || !ok_) {
        discard();
        return false;
    }
    const bool synced = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!synced || !closed || ::rename(hostBytes(path_).constData(), hostBytes(targetHostPath).constData()) != 0) {
        discard();
        return false;
    }
    path_.clear();
    syncFolder(hostParent(targetHostPath));
    return true;
}

}  // namespace platform::dosfs::detail
