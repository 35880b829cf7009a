// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>

namespace SoundDialog
{

// Returns the folder when "Use This Folder" ended the dialog, otherwise the first file selected; a
// cancel, or an accept with nothing selected, gives back `current` unchanged.
QString choose(QWidget *parent, const QString &title, const QString &filter, const QString &current)
{
    const QFileInfo now(current);
    // A folder in `current` opens the dialog inside that folder; a file opens it in the file's own
    // folder, with the file preselected below.
    QFileDialog dialog(parent, title, now.isDir() ? current : now.path(), filter);
    // Qt's own dialog, which takes a button of ours: the desktop's cannot choose a folder and
    // a file alike.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!current.isEmpty() && !now.isDir())
        dialog.selectFile(current);
    QString folder;
    auto *useFolder =
        new QPushButton(QCoreApplication::translate("SoundDialog", "Use This Folder"), &dialog);
    useFolder->setObjectName(QStringLiteral("cmdUseFolder"));
    useFolder->setToolTip(QCoreApplication::translate(
        "SoundDialog", "Each ring plays one of the sound files in the folder "
                       "shown, a different one each time."));
    // Both captures live on this function's stack, and exec() below runs the dialog to its end
    // before they go.
    QObject::connect(useFolder, &QPushButton::clicked, &dialog, [&dialog, &folder] {
        folder = dialog.directory().absolutePath();
        // The cast reaches done() through QDialog, where it is public; the call still runs the
        // file dialog's own override, and exec() then returns Accepted.
        static_cast<QDialog &>(dialog).done(QDialog::Accepted);
    });
    // Qt's dialog lays itself out in a grid, so the button gets a new last row across every
    // column; without a grid it is not placed.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addWidget(useFolder, grid->rowCount(), 0, 1, grid->columnCount());
    if (dialog.exec() != QDialog::Accepted)
        return current;
    if (!folder.isEmpty())
        return folder;
    return dialog.selectedFiles().isEmpty() ? current : dialog.selectedFiles().first();
}

} // namespace SoundDialog
