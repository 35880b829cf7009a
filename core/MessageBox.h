// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every modal box of the program goes through here, so tests can answer them.
namespace MessageBox
{

enum class Icon { Information, Warning, Critical };

struct Request {
    Icon icon;
    QString title;
    QString text;
    QString key; // news about one matter, told again in the same box
};

// Shows a modal box with one OK button and returns when it is closed.
void show(QWidget *parent, Icon icon, const QString &title, const QString &text);

// Shows a box with one OK button, stays on top, and returns at once: for news that must not
// hold up the program (an alarm, a missed alarm). News with a `key` replaces what a box still
// open with that key says, instead of opening another (the sound went away, the sound is back).
void notify(QWidget *parent, Icon icon, const QString &title, const QString &text,
            const QString &key = QString());

// While a handler is set, boxes are handed to it instead of being shown.
using Handler = std::function<void(const Request &)>;
void setHandler(Handler handler);

} // namespace MessageBox
