/*
 * Shows a titled message with an icon, either through a replaceable handler or as a modal
 * QMessageBox. Once setHandler stores a non-empty handler, every show goes to it instead of
 * opening a box.
 */
#include "MessageBox.h"

#include <QMessageBox>

namespace MessageBox {

namespace {
Handler &handler()
{
    static Handler h;
    return h;
}
} // namespace

void show(QWidget *parent, Icon icon, const QString &title, const QString &text)
{
    if (handler()) {
        handler()({icon, title, text});
        return;
    }
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information
                    : icon == Icon::Warning   ? QMessageBox::Warning
                                              : QMessageBox::Critical,
                    title, text, QMessageBox::Ok, parent);
    box.exec();
}

void setHandler(Handler h) { handler() = std::move(h); }

} // namespace MessageBox
