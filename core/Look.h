// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Twips.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QWidget>

// How the program's windows look: black faces, coloured text, the faces the layouts name.
namespace Look
{

// Fonts the program's settings name that Linux does not have, mapped to free ones.
inline void installFontSubstitutions()
{
    // A free chancery hand stands in for the face the clock's settings name.
    QFont::insertSubstitutions(QStringLiteral("Black Chancery"),
                               {QStringLiteral("Z003"), QStringLiteral("TeX Gyre Chorus"),
                                QStringLiteral("URW Chancery L")});
    // Liberation Sans keeps close to the width of the faces the layouts were made for, so
    // captions fit their buttons; DejaVu Sans is wider.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
}

inline const QColor Green(0, 255, 0);

inline void setColour(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

inline void blackBackground(QWidget *w)
{
    setColour(w, QPalette::Window, Qt::black);
    w->setAutoFillBackground(true);
}

// Green text on black for every role a control paints with: labels, edit fields, buttons.
inline void greenOnBlack(QWidget *w)
{
    QPalette p = w->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, Green);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The program's icon, at the two sizes the windows carry: 16 px for the title bar and 32 px
// for the task switcher.
inline QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/rousewick/icon16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/rousewick/icon32.png"), QSize(32, 32));
    return icon;
}

inline QFont face(const QString &family, double points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
inline QFont tahoma(double points, bool bold = false)
{
    return face(QStringLiteral("Tahoma"), points, bold);
}
// The captions' face on check boxes and the update window's buttons.
inline QFont msSansSerif()
{
    return face(QStringLiteral("MS Sans Serif"), 8.25);
}

// A label named as the layout names it, placed in twips, its text in `colour`, vertically
// centred and aligned across by `align`.
inline QLabel *label(QWidget *parent, const char *name, QRect twips, const QColor &colour,
                     Qt::Alignment align)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    setColour(l, QPalette::WindowText, colour);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setGeometry(Twips::toPixels(twips));
    return l;
}

} // namespace Look
