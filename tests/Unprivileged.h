// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks that root would pass whatever the program does (it may open any file and enter any
// folder) run again, as root, in a copy of the test program that setpriv has made the
// unprivileged user "nobody".

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace Unprivileged
{

constexpr uid_t Nobody = 65534;

inline bool canDropPrivileges()
{
    return !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
}

// Runs the test function `function` of this program as "nobody", with `extra` in its
// environment, and fails unless it passes there.
inline void rerun(const QString &function, const QProcessEnvironment &extra)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : extra.keys())
        env.insert(name, extra.value(name));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString nobody = QString::number(Nobody);
    child.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=") + nobody, QStringLiteral("--regid=") + nobody,
                 QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                 function});
    QVERIFY(child.waitForFinished(30000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
    const QByteArray passed = "::" + function.toUtf8() + "()";
    bool found = false;
    for (const QByteArray &line : output.split('\n'))
        found = found || (line.startsWith("PASS   : ") && line.endsWith(passed));
    QVERIFY2(found, output.constData());
}

} // namespace Unprivileged
