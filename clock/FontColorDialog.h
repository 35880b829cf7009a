#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

class QFontDialog;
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

private:
    void pickColor();

    QFontDialog *m_fonts;
    QPushButton *m_colorButton;
    QColor m_color = Qt::black;
};
