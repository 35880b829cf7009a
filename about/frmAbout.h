// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about/AboutHost.h"

#include <QColor>
#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

// Title, version, logo and the help document. Closing it brings the clock back and records
// that the first-run help has been seen.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(AboutHost &host);

    void Form_Load();
    void cmdOK_Click();

    // The help's embossed title: text in the first grey, raised by a copy in the second.
    static inline const QColor EmbossText{0x55, 0x55, 0x55};
    static inline const QColor EmbossShadow{0xb4, 0xb4, 0xb4};

protected:
    void reject() override; // Esc
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *Image1;
    QLabel *lblTitle;
    QLabel *lblVersion;
    QTextBrowser *RichTextBox1;
    QPushButton *cmdOK;
    void paintTitleShadow();

    AboutHost &m_app;
    bool m_centred = false;
};
