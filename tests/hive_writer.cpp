// SPDX-License-Identifier: GPL-3.0-or-later
// The child of the crash-consistency test: saves generation after generation of the same group
// of values, each as one batch, until it is killed. A first generation seeds the keys as the
// program's first run does.
#include "core/modRegSettings.h"
#include "settings/RegistryHive.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    using namespace settings;
    RegistryHive hive(QString::fromLocal8Bit(argv[1]));
    if (!hive.load(QStringLiteral("writer")).ok)
        return 3;
    modRegSettings settings(hive);
    // The test kills at random moments from here on: starting up is not what it tries.
    std::puts("ready");
    std::fflush(stdout);
    const QString keys[] = {QStringLiteral("Software\\Test\\A"),
                            QStringLiteral("Software\\Test\\B"),
                            QStringLiteral("Software\\Test\\B\\C")};
    for (long generation = std::atol(argv[2]);; ++generation) {
        const auto batch = settings.batch();
        const QString text = QString::number(generation);
        for (const QString &key : keys) {
            settings.CreateRegKey(HKEY_LOCAL_MACHINE, key);
            for (int i = 0; i < 7; ++i)
                settings.WriteRegValue(HKEY_LOCAL_MACHINE, key, QStringLiteral("v%1").arg(i), text);
        }
    }
}
