// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QComboBox;
class QListWidget;
class QObject;

// What the playlist members need of a list control: its count, an item's text, adding an item,
// selecting by index and the selected text. List boxes and combo boxes both offer it.
class ListControl
{
public:
    virtual ~ListControl() = default;
    virtual int ListCount() const = 0;
    virtual QString List(int index) const = 0;
    virtual void AddItem(const QString &item) = 0;
    // The index arrives as text holding the number.
    virtual void setListIndex(const QString &index) = 0;
    virtual QString text() const = 0;
};

class ListBoxControl : public ListControl
{
public:
    explicit ListBoxControl(QListWidget &list) : m_list(list) {}
    int ListCount() const override;
    QString List(int index) const override;
    void AddItem(const QString &item) override;
    void setListIndex(const QString &index) override;
    QString text() const override;

private:
    QListWidget &m_list;
};

class ComboBoxControl : public ListControl
{
public:
    explicit ComboBoxControl(QComboBox &combo) : m_combo(combo) {}
    int ListCount() const override;
    QString List(int index) const override;
    void AddItem(const QString &item) override;
    void setListIndex(const QString &index) override;
    QString text() const override;

private:
    QComboBox &m_combo;
};
