// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's control as a test reaches it: by the name the control carries (its objectName),
// the same name the accessibility tree and the end-to-end tests know it by.
#include <QObject>
#include <QtGlobal>

template <typename T> T *child(const QObject &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(window.objectName()),
               T::staticMetaObject.className(), name);
    return found;
}
