#pragma once
// The setup program's test platform: a distribution disk in a test prefix, and a link maker
// that records its calls.

#include "tests/support/test_prefix.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace testing_support {

// The files of the distribution disk, each with bytes of its own.
QStringList DistributionFileNames();
QByteArray DistributionBytes(const QString& name);
// Writes every file of the disk into the folder ("a:\", "d:\disk").
void PutDistributionDisk(TestPrefix& prefix, const QString& folder);

struct LinkCall {
    QString folder;
    QString name;
    QString target;
    QString arguments;

    bool operator==(const LinkCall&) const = default;
};

// Records each call and, when it succeeds, writes the link file where the start-up folder
// keeps it, holding the target.
class RecordingLinkMaker {
public:
    bool make(platform::dosfs::DosFs& fs, const QString& folder, const QString& name, const QString& target,
              const QString& arguments);
    const QList<LinkCall>& calls() const { return calls_; }
    void setResult(bool made) { result_ = made; }

private:
    QList<LinkCall> calls_;
    bool result_ = true;
};

}  // namespace testing_support
