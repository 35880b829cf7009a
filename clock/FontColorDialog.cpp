// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontColorDialog.h"

#include "core/Look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Qt's font chooser is a dialog of its own: embedded here, it would take Enter and Esc and hide
// itself, leaving the window empty. Its keys go to this window instead (Esc cancels, Enter
// presses OK), and what would end the chooser (Enter in its lists) ends this window.
class EmbeddedFontChooser : public QFontDialog
{
public:
    explicit EmbeddedFontChooser(QWidget *parent) : QFontDialog(parent)
    {
        setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        setWindowFlags(Qt::Widget);
    }
    void done(int result) override
    {
        if (auto *outer = qobject_cast<QDialog *>(window()); outer && outer != this)
            outer->done(result);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel) || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter)
            event->ignore(); // on to the window around it
        else
            QFontDialog::keyPressEvent(event);
    }
};

} // namespace

FontColorDialog::FontColorDialog(QWidget *parent, const QColor &colour)
    : QDialog(parent), m_color(colour)
{
    setObjectName(QStringLiteral("FontColorDialog"));
    setWindowIcon(Look::programIcon());
    setWindowTitle(tr("Font"));
    m_fonts = new EmbeddedFontChooser(this);
    QFont start = QApplication::font();
    start.setPointSize(24);
    m_fonts->setCurrentFont(start);

    m_colorButton = new QPushButton(tr("&Colour..."), this);
    m_colorButton->setObjectName(QStringLiteral("colorButton"));
    connect(m_colorButton, &QPushButton::clicked, this, &FontColorDialog::pickColor);
    auto *swatch = new QLabel(this);
    m_swatch = swatch;
    swatch->setObjectName(QStringLiteral("colorSwatch"));
    swatch->setFixedSize(40, 20);
    swatch->setAutoFillBackground(true);
    swatch->setAccessibleName(tr("Colour sample"));
    // The sample line of the font part is the line edit in its "Sample" box.
    for (auto *box : m_fonts->findChildren<QGroupBox *>())
        if (box->title().remove(QLatin1Char('&')) == QLatin1String("Sample"))
            m_sample = box->findChild<QLineEdit *>();
    if (m_sample)
        m_sample->setAccessibleName(tr("Sample"));
    // The font part's family and style boxes sit above the lists their labels name; the labels
    // point to the lists only, so the boxes take their words too.
    if (auto *grid = qobject_cast<QGridLayout *>(m_fonts->layout())) {
        const auto column = [grid](QWidget *w) {
            int row = -1, col = -1, rows = 0, cols = 0;
            if (const int at = grid->indexOf(w); at >= 0)
                grid->getItemPosition(at, &row, &col, &rows, &cols);
            return col;
        };
        for (auto *label : m_fonts->findChildren<QLabel *>()) {
            auto *list = qobject_cast<QAbstractItemView *>(label->buddy());
            if (!list || column(list) < 0)
                continue;
            const QString words = label->text().remove(QLatin1Char('&'));
            for (auto *edit : m_fonts->findChildren<QLineEdit *>())
                if (edit->accessibleName().isEmpty() && column(edit) == column(list))
                    edit->setAccessibleName(words);
        }
    }
    showColour();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(m_colorButton);
    colorRow->addWidget(swatch);
    colorRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
}

void FontColorDialog::showColour()
{
    Look::setColour(m_swatch, QPalette::Window, m_color);
    if (!m_sample)
        return;
    QPalette p = m_sample->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, m_color);
    m_sample->setPalette(p);
}

void FontColorDialog::pickColor()
{
    const QColor c = QColorDialog::getColor(m_color, this, tr("Colour"));
    if (c.isValid())
        m_color = c;
    showColour();
}

FontColorDialog::Choice FontColorDialog::choice() const
{
    return {m_fonts->currentFont(), m_color};
}

std::optional<FontColorDialog::Choice> FontColorDialog::ask(QWidget *parent, const QColor &colour)
{
    FontColorDialog dialog(parent, colour);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}
