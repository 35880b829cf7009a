// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace WindowRoles
{

void install()
{
    // Qt asks the factory for each object that needs an accessibility interface; returning nullptr
    // leaves the object to the other factories and to Qt's default.
    QAccessible::installFactory([](const QString &className,
                                   QObject *object) -> QAccessibleInterface * {
        static const QStringList windows = {QStringLiteral("frmClock"), QStringLiteral("frmMain"),
                                            QStringLiteral("frmSplash"),
                                            QStringLiteral("frmAlarms")};
        auto *widget = qobject_cast<QWidget *>(object);
        // Only top-level widgets of the listed classes are announced as windows; a child widget of
        // such a class stays as before.
        if (widget && widget->isWindow() && windows.contains(className))
            return new QAccessibleWidget(widget, QAccessible::Window);
        return nullptr;
    });
}

} // namespace WindowRoles
