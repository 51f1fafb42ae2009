#pragma once
// A fresh prefix for each attribute store: the extended attribute and the sidecar file.

#include "platform/dosfs/dosfs.h"
#include "tests/support/test_prefix.h"

#include <QDir>

#include <gtest/gtest.h>

namespace dosfs_tests {

class EachStore : public ::testing::TestWithParam<platform::dosfs::AttributeStore> {
protected:
    testing_support::TestPrefix p{GetParam()};
    platform::dosfs::DosFs& fs = p.fs();

    // Everything on the host in a folder, hidden files included.
    QStringList HostNames(const QString& hostFolder) const {
        return QDir(hostFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

inline std::string StoreName(const ::testing::TestParamInfo<platform::dosfs::AttributeStore>& info) {
    return info.param == platform::dosfs::AttributeStore::Sidecar ? "Sidecar" : "ExtendedAttribute";
}

}  // namespace dosfs_tests

#define DOSFS_FOR_EACH_STORE(suite)                                                                           \
    INSTANTIATE_TEST_SUITE_P(Stores, suite,                                                                   \
                             ::testing::Values(platform::dosfs::AttributeStore::ExtendedAttribute,           \
                                               platform::dosfs::AttributeStore::Sidecar),                    \
                             dosfs_tests::StoreName)
