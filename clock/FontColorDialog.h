// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

class QFontDialog;
class QLineEdit;
class QPushButton;

// A font dialog that also offers the effects a clock face needs: underline, strikeout and a
// colour (Qt's own font dialog has no colour).
class FontColorDialog : public QDialog
{
    Q_OBJECT
public:
    struct Choice {
        QFont font; // family, point size, bold, italic, underline, strikeout
        QColor color;
    };

    // Starts at a readable size in the default face, and at `colour`.
    explicit FontColorDialog(QWidget *parent = nullptr, const QColor &colour = Qt::black);
    Choice choice() const;

    // Shows the dialog; nothing on Cancel.
    static std::optional<Choice> ask(QWidget *parent, const QColor &colour);

    // The font dialog's sample line, shown in the chosen colour on the clock's black.
    QLineEdit *sample() const { return m_sample; }

private:
    void pickColor();
    void showColour();

    QFontDialog *m_fonts;
    QPushButton *m_colorButton;
    QColor m_color = Qt::black;
    QLineEdit *m_sample = nullptr;
    class QLabel *m_swatch = nullptr;
};
