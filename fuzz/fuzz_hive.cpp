// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a settings file: the parser never crashes, and what it accepts is written back
// in a form that reads back to the very same file.
#include "settings/RegistryHive.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using settings::RegistryHive;
    QString error;
    const auto parsed = RegistryHive::parse(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), &error);
    if (!parsed)
        return 0;
    RegistryHive first;
    first.adopt(*parsed);
    const QByteArray written = first.serialize();
    const auto reread = RegistryHive::parse(written, &error);
    if (!reread)
        std::abort(); // accepted, written, then refused: a setting would be lost
    RegistryHive second;
    second.adopt(*reread);
    if (second.serialize() != written)
        std::abort(); // the file changes at every save
    return 0;
}
