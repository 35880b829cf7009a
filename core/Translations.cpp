// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations
{

namespace
{

struct Catalogues {
    QTranslator own;
    QTranslator qt;
    bool loaded = false;
};

Catalogues &catalogues()
{
    static Catalogues c;
    return c;
}

// Where the program's catalogues are (built into it).
QString folder()
{
    return QStringLiteral(":/rousewick/translations");
}

} // namespace

void install()
{
    Catalogues &c = catalogues();
    const QLocale system = QLocale::system();
    if (!c.loaded) {
        c.loaded = true;
        // QTranslator walks the locale's languages in the user's order (LANGUAGE=de:fr first
        // German, then French) and takes the first it has.
        if (c.own.load(system, QStringLiteral("rousewick"), QStringLiteral("_"), folder())) {
            // Qt's own texts in the same language, never another one the user also named.
            const QLocale chosen(c.own.language());
            (void)c.qt.load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
    }
    if (!c.own.isEmpty())
        QCoreApplication::installTranslator(&c.own);
    if (!c.qt.isEmpty())
        QCoreApplication::installTranslator(&c.qt);

    // A German desktop whose formats are American still reads "Di." beside "Wecker", never
    // "Tue": dates take the language of the texts, and keep the formats' country (the 12 or 24
    // hours, the first day of the week) where that language is spoken there too.
    const QLocale::Language text = language();
    if (system.language() == QLocale::C) {
        if (text != QLocale::English)
            QLocale::setDefault(QLocale(text));
    } else if (system.language() != text) {
        QLocale::setDefault(QLocale(text, system.territory()));
    }
}

QString catalogue()
{
    // The file's own suffix: its language may be fuller ("de_DE" in rousewick_de.qm).
    const QTranslator &own = catalogues().own;
    if (own.isEmpty())
        return QString();
    return QFileInfo(own.filePath()).completeBaseName().section(QLatin1Char('_'), 1, -1);
}

QLocale::Language language()
{
    const Catalogues &c = catalogues();
    if (c.own.isEmpty())
        return QLocale::English;
    return QLocale(c.own.language()).language();
}

} // namespace Translations
