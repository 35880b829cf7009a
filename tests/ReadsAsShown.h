// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader gets from a label that shows a value: the value itself as its name, and
// what the value is, from the caption that labels it or from its description.
#include <QAccessible>
#include <QLabel>
#include <QtTest>

inline QString spokenName(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

inline void verifyReadsAsShown(QLabel *value, const QString &caption, const QString &description)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(value);
    QVERIFY(iface);
    // An empty value is named by its caption (Qt's way): never silence.
    QCOMPARE(iface->text(QAccessible::Name),
             value->text().isEmpty() && !caption.isEmpty() ? caption : value->text());
    QCOMPARE(iface->text(QAccessible::Description), description);
    QStringList captions;
    for (const auto &[label, relation] : iface->relations(QAccessible::Label))
        captions << label->text(QAccessible::Name);
    QCOMPARE(captions, caption.isEmpty() ? QStringList() : QStringList{caption});
}
