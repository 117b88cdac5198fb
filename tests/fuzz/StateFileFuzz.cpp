// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: random bytes as the saved grid must never crash the
// reader and must keep every promise of stateFileFault().
#include "tests/fuzz/StateFileProperties.h"

#include <QLocale>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString fault = quorvane::testing::stateFileFault(input);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", fault.toUtf8().constData());
        std::abort();
    }
    return 0;
}
