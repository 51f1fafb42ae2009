#include "launcher/passwords/password_store.h"

#include "common/onevalue/one_value.h"
#include "launcher/stores/install_folder.h"
#include "platform/dosfs/dosfs.h"

#include <QByteArray>

#include <crypt.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace launcher {

namespace {

using platform::dosfs::DosFs;

// yescrypt; a line in any other layout is the earlier scrambled form.
constexpr char kHashPrefix[] = "$y$";

QString PasswordPath(const QString& installDir, const QString& shortcutName) {
    return platform::dosfs::JoinPath(installDir, PasswordFileName(shortcutName));
}

// Wipes a buffer that held a clear password before it is released.
void Wipe(void* data, std::size_t size) { explicit_bzero(data, size); }

struct WipedBytes {
    QByteArray bytes;
    explicit WipedBytes(QByteArray b) : bytes(std::move(b)) {}
    ~WipedBytes() { Wipe(bytes.data(), static_cast<std::size_t>(bytes.size())); }
};

struct CryptWorkspace {
    std::unique_ptr<crypt_data> data = std::make_unique<crypt_data>();
    ~CryptWorkspace() { Wipe(data.get(), sizeof(crypt_data)); }
};

// Every byte compared whatever the first difference, so timing tells nothing of the hash.
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b) {
    const qsizetype length = std::max(a.size(), b.size());
    unsigned difference = a.size() == b.size() ? 0u : 1u;
    for (qsizetype i = 0; i < length; ++i) {
        const auto x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0u;
        const auto y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0u;
        difference |= x ^ y;
    }
    return difference == 0;
}

// A fresh yescrypt hash of the password, salted from the system's random source.
std::optional<QByteArray> HashPassword(const QString& password) {
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn(kHashPrefix, 0, nullptr, 0, setting, sizeof setting))
        return std::nullopt;
    const WipedBytes phrase(password.toUtf8());
    CryptWorkspace workspace;
    const char* hashed = crypt_rn(phrase.bytes.constData(), setting, workspace.data.get(),
                                  static_cast<int>(sizeof(crypt_data)));
    if (!hashed || hashed[0] == '*')
        return std::nullopt;
    return QByteArray(hashed);
}

// The cost field of a yescrypt line: what stands between "$y$" and the next "$".
QByteArray CostField(const QByteArray& line) {
    const qsizetype from = static_cast<qsizetype>(std::strlen(kHashPrefix));
    const qsizetype end = line.indexOf('$', from);
    return end < 0 ? QByteArray() : line.mid(from, end - from);
}

// The cost every line we write carries. A damaged or planted file could name a cost that
// takes gigabytes and minutes to check, so no other cost is ever computed.
const QByteArray& WrittenCost() {
    static const QByteArray cost = [] {
        char setting[CRYPT_GENSALT_OUTPUT_SIZE];
        if (!crypt_gensalt_rn(kHashPrefix, 0, nullptr, 0, setting, sizeof setting))
            return QByteArray();
        return CostField(QByteArray(setting));
    }();
    return cost;
}

bool VerifyHash(const QString& typed, const QByteArray& stored) {
    if (WrittenCost().isEmpty() || CostField(stored) != WrittenCost())
        return false;
    const WipedBytes phrase(typed.toUtf8());
    CryptWorkspace workspace;
    const char* hashed = crypt_rn(phrase.bytes.constData(), stored.constData(), workspace.data.get(),
                                  static_cast<int>(sizeof(crypt_data)));
    if (!hashed || hashed[0] == '*')
        return false;
    return ConstantTimeEquals(QByteArray(hashed), stored);
}

// The line must read back whole through ReadField and stay printable 7-bit text.
bool StorableLine(const QByteArray& line) {
    for (char c : line) {
        if (c < 0x21 || c > 0x7e || c == ',' || c == '"')
            return false;
    }
    return !line.isEmpty();
}

}  // namespace

QString NormalizePassword(const QString& typed) { return typed.toLower().trimmed(); }

QString ScramblePassword(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const auto code = platform::dosfs::ToAnsi(QString(c));
        if (!code) {
            out.append(c);
            continue;
        }
        out.append(platform::dosfs::FromAnsi(QByteArray(1, static_cast<char>((*code)[0] ^ 0x80))));
    }
    return out;
}

QString PasswordFileName(const QString& shortcutName) {
    return shortcutName + QStringLiteral(".pas");
}

bool StorePassword(DosFs& fs, const QString& installDir, const QString& shortcutName,
                   const QString& clearPassword) {
    const QString password = NormalizePassword(clearPassword);
    if (password.isEmpty())
        return false;
    const auto hashed = HashPassword(password);
    if (!hashed)
        return false;
    Q_ASSERT(StorableLine(*hashed));
    if (!StorableLine(*hashed))
        return false;
    return fs.writeFile(PasswordPath(installDir, shortcutName), *hashed + "\r\n", platform::dosfs::Hidden);
}

bool StorePassword(const InstallFolder& at, const QString& shortcutName, const QString& clearPassword) {
    EnterInstallDir(at);
    return StorePassword(at.fs, at.dir, shortcutName, clearPassword);
}

bool CheckPassword(const DosFs& fs, const QString& installDir, const QString& typed,
                   const QString& shortcutName) {
    const QString password = NormalizePassword(typed);
    const QString path = PasswordPath(installDir, shortcutName);
    if (!fs.exists(path))
        return password.isEmpty();
    // A password file we cannot read guards the shortcut all the same: nothing matches it.
    const std::optional<QByteArray> bytes = fs.readFile(path);
    if (!bytes)
        return false;
    // A file that holds an empty line guards with the empty password, as the earlier versions
    // wrote it.
    const std::optional<QString> field = onevalue::ReadField(*bytes);
    if (!field || field->isEmpty())
        return password.isEmpty();
    if (field->startsWith(QLatin1String(kHashPrefix)))
        return VerifyHash(password, field->toLatin1());
    return ScramblePassword(*field) == password;
}

bool CheckPassword(const InstallFolder& at, const QString& typed, const QString& shortcutName) {
    EnterInstallDir(at);
    return CheckPassword(at.fs, at.dir, typed, shortcutName);
}

bool HasPasswordFile(const DosFs& fs, const QString& installDir, const QString& shortcutName) {
    return fs.exists(PasswordPath(installDir, shortcutName));
}

bool HasPasswordFile(const InstallFolder& at, const QString& shortcutName) {
    EnterInstallDir(at);
    return HasPasswordFile(at.fs, at.dir, shortcutName);
}

bool RemovePasswordFile(DosFs& fs, const QString& installDir, const QString& shortcutName) {
    const QString path = PasswordPath(installDir, shortcutName);
    if (!fs.isFile(path))
        return !fs.exists(path);
    // Removed as it is: cleared first, it would stay visible if the program died in between.
    return fs.removeFile(path);
}

bool RemovePasswordFile(const InstallFolder& at, const QString& shortcutName) {
    EnterInstallDir(at);
    return RemovePasswordFile(at.fs, at.dir, shortcutName);
}

}  // namespace launcher
