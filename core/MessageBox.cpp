// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include <QHash>
#include <QMessageBox>
#include <QPointer>

namespace MessageBox
{

namespace
{
// Global on purpose, and only for tests: boxes come from every layer (the player, the settings
// store, the windows), and a test answers them all in one place. Set and used on the window's
// thread only.
Handler &handler()
{
    static Handler h;
    return h;
}

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        break;
    }
    return QMessageBox::Critical;
}
} // namespace

void show(QWidget *parent, Icon icon, const QString &title, const QString &text)
{
    if (handler()) {
        handler()({icon, title, text, QString()});
        return;
    }
    QMessageBox box(qtIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

void notify(QWidget *parent, Icon icon, const QString &title, const QString &text,
            const QString &key)
{
    if (handler()) {
        handler()({icon, title, text, key});
        return;
    }
    static QHash<QString, QPointer<QMessageBox>> open;
    if (!key.isEmpty()) {
        if (QMessageBox *box = open.value(key)) {
            box->setIcon(qtIcon(icon));
            box->setText(text);
            box->raise();
            return;
        }
    }
    auto *box = new QMessageBox(qtIcon(icon), title, text, QMessageBox::Ok, parent);
    if (!key.isEmpty())
        open.insert(key, box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
    box->raise();
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace MessageBox
