// The per-folder attribute file of hosts without extended attributes, as anything may have
// left it: reading attributes through it never crashes and gives only the stored bits; names
// it lists that the folder does not hold never show up; and attributes set, written, moved
// and removed afterwards through the file system read back as set, leave every other entry
// as it was, and stay so for the next program that opens the prefix.

#include "platform/dosfs/host.h"
#include "tests/fuzz/fuzz_input.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace platform::dosfs;

struct Prefix {
    QTemporaryDir dir;
    QString folderHost;  // the host folder behind c:\f
};

Prefix& ThePrefix() {
    static Prefix prefix = [] {
        Prefix p;
        DosFs fs(p.dir.path() + QStringLiteral("/prefix"), AttributeStore::Sidecar);
        p.folderHost = fs.toHost(QStringLiteral("c:\\f"));
        return p;
    }();
    return prefix;
}

std::unique_ptr<DosFs> OpenPrefix() {
    return std::make_unique<DosFs>(ThePrefix().dir.path() + QStringLiteral("/prefix"), AttributeStore::Sidecar);
}

// Names escaping needs to keep apart, in the case the host holds them.
const QStringList Names = {QStringLiteral("a"), QStringLiteral("50%25 x"), QStringLiteral("Up.TXT"),
                           QStringLiteral("\u00e9t\u00e9"), QStringLiteral("sub")};
const QString Folder = QStringLiteral("c:\\f");
constexpr unsigned AllBits = ReadOnly | Hidden | System | Archive;

QString PathOf(const QString& name) { return JoinPath(Folder, name); }

// The folder afresh on the host: the entries, and the fuzzed attribute file beside them.
void MakeFolder(const QByteArray& sidecar) {
    const QString host = ThePrefix().folderHost;
    QDir(host).removeRecursively();
    QDir().mkpath(host + QStringLiteral("/sub"));
    for (const QString& name : Names.mid(0, Names.size() - 1)) {
        QFile file(host + QLatin1Char('/') + name);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
    }
    QFile file(host + QLatin1Char('/') + detail::SidecarName());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(sidecar) == sidecar.size());
}

using Model = QHash<QString, unsigned>;  // name -> attribute bits, Directory included

void CheckEntry(const DosFs& fs, const Model& model, const QString& name) {
    const std::optional<unsigned> bits = fs.attributes(PathOf(name));
    FUZZ_CHECK(bits.has_value() == model.contains(name));
    if (bits)
        FUZZ_CHECK(*bits == model.value(name));
}

void CheckAgainst(const DosFs& fs, const Model& model) {
    for (const QString& name : Names)
        CheckEntry(fs, model, name);
    // A listing shows the entries there are, with the same attributes, and nothing else.
    const QList<DirEntry> listed = fs.dirEntries(Folder + QStringLiteral("\\*.*"), Hidden | System | Directory);
    qsizetype entries = 0;
    for (const DirEntry& entry : listed) {
        if (entry.name == QLatin1String(".") || entry.name == QLatin1String(".."))
            continue;
        ++entries;
        FUZZ_CHECK(model.contains(entry.name));
        FUZZ_CHECK(entry.attributes == model.value(entry.name));
    }
    FUZZ_CHECK(entries == model.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The attribute file's bytes, then operations of three bytes each: what, on which entry,
    // with which bits.
    const QByteArray input = fuzzing::Bytes(data, size);
    const qsizetype split = input.indexOf(QByteArray("\0\0", 2));
    const QByteArray sidecar = split < 0 ? input : input.left(split);
    const QByteArray operations = split < 0 ? QByteArray() : input.mid(split + 2, 3 * 8);
    MakeFolder(sidecar);

    std::unique_ptr<DosFs> fs = OpenPrefix();
    Model model;
    for (const QString& name : Names) {
        const std::optional<unsigned> bits = fs->attributes(PathOf(name));
        FUZZ_CHECK(bits.has_value());
        const unsigned kind = name == QLatin1String("sub") ? unsigned(Directory) : 0u;
        FUZZ_CHECK((*bits & ~AllBits) == kind);
        model.insert(name, *bits);
    }
    CheckAgainst(*fs, model);

    for (qsizetype at = 0; at + 2 < operations.size(); at += 3) {
        const QString name = Names[static_cast<uchar>(operations[at + 1]) % Names.size()];
        const QString other = Names[(static_cast<uchar>(operations[at + 1]) / Names.size()) % Names.size()];
        const unsigned bits = static_cast<uchar>(operations[at + 2]) & AllBits;
        const bool folder = model.value(name) & Directory;
        switch (static_cast<uchar>(operations[at]) % 4) {
        case 0:  // set
            if (fs->setAttributes(PathOf(name), bits) && model.contains(name))
                model[name] = bits | (folder ? unsigned(Directory) : 0u);
            break;
        case 1:  // replace the file
            if (!folder && fs->writeFile(PathOf(name), "x", bits))
                model[name] = bits;
            break;
        case 2:  // rename, never over another entry
            if (model.contains(name) && !model.contains(other) && fs->rename(PathOf(name), PathOf(other))) {
                model.insert(other, model.value(name));
                model.remove(name);
            }
            break;
        default:  // remove
            if (!folder && fs->removeFile(PathOf(name)))
                model.remove(name);
            else if (folder && fs->removeFolder(PathOf(name)))
                model.remove(name);
        }
        // The entries touched at once; the others at the end, where a change to them shows.
        CheckEntry(*fs, model, name);
        CheckEntry(*fs, model, other);
    }
    CheckAgainst(*fs, model);
    CheckAgainst(*OpenPrefix(), model);
    return 0;
}
