// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListControl.h"

#include <QComboBox>
#include <QListWidget>

namespace
{
// Reads a trimmed whole number: " 3 " gives 3, and text that is not a number gives -1, which both
// controls take as selecting nothing.
int indexFrom(const QString &text)
{
    bool ok = false;
    const int index = text.trimmed().toInt(&ok);
    return ok ? index : -1;
}
} // namespace

int ListBoxControl::ListCount() const
{
    return m_list.count();
}
QString ListBoxControl::List(int index) const
{
    const QListWidgetItem *item = m_list.item(index);
    // An index outside 0 to count-1 has no item and reads as a null QString.
    return item ? item->text() : QString();
}
void ListBoxControl::AddItem(const QString &item)
{
    m_list.addItem(item);
}
void ListBoxControl::setListIndex(const QString &index)
{
    m_list.setCurrentRow(indexFrom(index));
}
QString ListBoxControl::text() const
{
    const QListWidgetItem *item = m_list.currentItem();
    // With no current row the selected text is a null QString.
    return item ? item->text() : QString();
}

int ComboBoxControl::ListCount() const
{
    return m_combo.count();
}
QString ComboBoxControl::List(int index) const
{
    return m_combo.itemText(index);
}
void ComboBoxControl::AddItem(const QString &item)
{
    m_combo.addItem(item);
}
void ComboBoxControl::setListIndex(const QString &index)
{
    // The same -1 rule as the list box leaves the combo with no current item.
    m_combo.setCurrentIndex(indexFrom(index));
}
QString ComboBoxControl::text() const
{
    return m_combo.currentText();
}
