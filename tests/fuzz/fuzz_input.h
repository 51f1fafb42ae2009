#pragma once
// Splitting one fuzzer input into the pieces a target needs: NUL-separated fields, read as
// Windows-1252 text the way data files are read.

#include "platform/dosfs/dosfs.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The fields between NUL bytes; always at least `count` of them (missing ones empty).
inline QList<QByteArray> Fields(const QByteArray& input, int count) {
    QList<QByteArray> fields = input.split('\0');
    while (fields.size() < count)
        fields.append(QByteArray());
    return fields;
}

inline QString Text(const QByteArray& bytes) { return platform::dosfs::FromAnsi(bytes); }

// A broken invariant: abort so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                \
    do {                                                                                     \
        if (!(condition)) {                                                                  \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)

}  // namespace fuzzing
