// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// The program's texts, and Qt's own (its dialogs' and buttons'), in the user's language: the
// first of the desktop's languages (LANGUAGE, then LC_MESSAGES and LANG, as QLocale reads them)
// that Rousewick speaks, else the English the program is written in.
namespace Translations
{

// Installs the catalogues on the running application (call again for a later one). Dates and
// day names are then written in the same language as the texts around them.
void install();

// The language the texts are in once installed: English when none of the user's matched.
QLocale::Language language();

// The name of the program's catalogue in use ("de", "pt_BR"), or empty for English: files
// written per language (the help page) carry it.
QString catalogue();

} // namespace Translations
