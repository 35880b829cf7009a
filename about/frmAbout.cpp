// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAbout.h"

#include "core/Look.h"
#include "core/SettingsCatalogue.h"
#include "core/Translations.h"
#include "core/Twips.h"
#include "core/Version.h"
#include "core/WindowEffect.h"
#include "core/modRegSettings.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>

frmAbout::frmAbout(AboutHost &host)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_app(host)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowIcon(Look::programIcon());
    setModal(false);
    setFixedSize(Twips::toPixels(QSize(7995, 6720)));
    Look::blackBackground(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/rousewick/logo.png")));
    Image1->setGeometry(Twips::toPixels(QRect(240, 120, 3255, 1695)));
    Image1->setAccessibleName(tr("Rousewick logo"));

    const auto greenLabel = [this](const char *name, QRect twips) {
        QLabel *l = Look::label(this, name, twips, Look::Green, Qt::AlignHCenter);
        l->setFont(Look::tahoma(12));
        return l;
    };
    lblTitle = greenLabel("lblTitle", {3840, 120, 3885, 480});
    lblVersion = greenLabel("lblVersion", {4200, 840, 3045, 465});

    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(Twips::toPixels(QRect(240, 2040, 7455, 4095)));
    RichTextBox1->setOpenLinks(false);
    RichTextBox1->setAccessibleName(tr("Rousewick help"));
    // The title is text, for screen readers and copying; its raised look is a pale copy drawn
    // beneath it.
    RichTextBox1->viewport()->installEventFilter(this);
    // The page in the language of the program's texts, where there is one.
    const QString language = Translations::catalogue();
    QFile help(QStringLiteral(":/rousewick/help_%1.html").arg(language));
    if (language.isEmpty() || !help.exists())
        help.setFileName(QStringLiteral(":/rousewick/help.html"));
    if (help.open(QIODevice::ReadOnly))
        RichTextBox1->setHtml(QString::fromUtf8(help.readAll()));

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Twips::toPixels(QRect(3360, 6240, 1260, 345)));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RichTextBox1->viewport() && event->type() == QEvent::Paint)
        paintTitleShadow();
    return QDialog::eventFilter(watched, event);
}

// The help's title, embossed: its dark grey letters (7:1 against white) raised by a pale copy
// one pixel below and to the right, drawn on the page before the page draws its text.
void frmAbout::paintTitleShadow()
{
    QTextDocument *document = RichTextBox1->document();
    const QTextBlock title = document->firstBlock();
    QTextLayout *layout = title.layout();
    if (!layout)
        return;
    const QPointF scrolled(RichTextBox1->horizontalScrollBar()->value(),
                           RichTextBox1->verticalScrollBar()->value());
    // The layout draws itself at its own place in the document, plus this.
    const QPointF at = QPointF(1, 1) - scrolled;
    // Drawn as a selection in the shadow's grey on the page's own colour, which covers the
    // letters' own colour where the layout draws them first.
    QTextLayout::FormatRange all;
    all.start = 0;
    all.length = title.length();
    all.format.setForeground(EmbossShadow);
    all.format.setBackground(RichTextBox1->palette().color(QPalette::Base));
    QPainter painter(RichTextBox1->viewport());
    layout->draw(&painter, at, {all});
}

void frmAbout::Form_Load()
{
    setWindowTitle(tr("About %1").arg(Version::Title));
    lblVersion->setText(tr("Version %1").arg(Version::text()));
    lblTitle->setText(Version::Title);
}

void frmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
}

void frmAbout::reject()
{
    cmdOK_Click();
}

void frmAbout::cmdOK_Click()
{
    WindowEffect::PlayEffect(this, 1, std::nullopt, [this] {
        hide();
        if (QWidget *setup = m_app.loadedSetupWindow())
            setup->hide();
        QWidget &clock = m_app.clockWindow();
        if (!clock.isVisible())
            WindowEffect::PlayEffect(&clock, 1, std::nullopt, [&clock] { clock.show(); });
    });
    m_app.settings().WriteRegValue(settings::HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                                   QStringLiteral("ShowAbout"), QStringLiteral("NoShow"));
}
