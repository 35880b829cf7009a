// SPDX-License-Identifier: GPL-3.0-or-later
// What a person sees: every window (splash, clock with its menu, set-up, about with help, update
// window, font dialog, tray menu) shown on a real X server, photographed from the screen and kept
// as a PNG for the next change to be compared with, and checked for what a person would notice:
// text cut off by its control, text too faint against what is behind it, and anything reaching
// outside its window. tests/e2e/look.sh runs it under Xvfb; the pictures go to
// $ROUSEWICK_SCREENSHOTS (build/screenshots by default).
#include "Child.h"
#include "Contrast.h"
#include "about/frmAbout.h"
#include "alarm/frmMain.h"
#include "app/RousewickApp.h"
#include "app/frmSplash.h"
#include "clock/FontColorDialog.h"
#include "clock/frmClock.h"
#include "core/Look.h"
#include "update/frmUpChek.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{

// The colour most of `area` of `image` has, leaving out `except` (the text's own colour). Edges
// (a focus frame) are left out, and near colours (a gradient) counted together.
QColor commonColour(const QImage &image, const QRect &area, const QColor &except)
{
    QMap<QRgb, int> counts;
    QRect inside = area.intersected(image.rect());
    if (inside.width() > 12 && inside.height() > 12)
        inside.adjust(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[(image.pixel(x, y) & 0xf8f8f8) | 0xff000000];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most && QColor(it.key()) != QColor(except.rgb() & 0xf8f8f8)) {
            best = it.key();
            most = it.value();
        }
    return QColor(best);
}

QString textOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->pixmap().isNull() ? label->text() : QString();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    return QString();
}

} // namespace

class tst_look : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<RousewickApp> app;
    QDir shots;
    QStringList problems;

    // Photographs `window` from the screen, keeps the picture, and checks it.
    void look(QWidget *window, const QString &name)
    {
        window->raise();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(300); // the window manager's and the effects' last paint
        const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(shots.filePath(name + QStringLiteral(".png"))));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        if (!screen.contains(frame))
            problems << QStringLiteral("%1 reaches off the screen: %2,%3 %4x%5")
                            .arg(name)
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height());

        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window) || w->isWindow())
                continue;
            const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
            const QString what =
                name + QLatin1Char('/') +
                (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                           : w->objectName());
            // Nothing outside its window (the clock's lines may run past its edges by design,
            // cut there; they are checked for fitting their text instead).
            if (!window->rect().contains(inWindow) && window->objectName() != "frmClock")
                problems << QStringLiteral("%1 reaches outside its window").arg(what);
            const QString text = textOf(w).remove(QLatin1Char('&'));
            if (text.trimmed().isEmpty() || qobject_cast<QComboBox *>(w->parentWidget()))
                continue;
            // Not cut off: single-line text needs its width and its line height.
            const bool wraps = qobject_cast<QLabel *>(w) && static_cast<QLabel *>(w)->wordWrap();
            if (!wraps && !qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w)) {
                QSize need = w->sizeHint();
                if (auto *label = qobject_cast<QLabel *>(w))
                    need.setWidth(w->fontMetrics().horizontalAdvance(text) +
                                  2 * (label->margin() + label->frameWidth()));
                const QRect ink = w->fontMetrics().tightBoundingRect(text);
                if (need.width() > w->width() + 1 || ink.height() > w->height())
                    problems << QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                                    .arg(what, text)
                                    .arg(need.width())
                                    .arg(need.height())
                                    .arg(w->width())
                                    .arg(w->height());
            }
            // Readable: the text's colour against what is behind it on the screen.
            if (!w->isEnabled())
                continue;
            const QColor ink = w->palette().color(w->foregroundRole());
            const QColor paper = commonColour(shot, inWindow, ink);
            const double ratio = Contrast::ratio(ink, paper);
            if (ratio < 4.5)
                problems << QStringLiteral("%1: \"%2\" %3 on %4, contrast %5:1")
                                .arg(what, text, ink.name(), paper.name())
                                .arg(ratio, 0, 'f', 1);
        }
    }

    void lookAtMenu(QMenu *menu, const QPoint &at, const QString &name)
    {
        menu->popup(at);
        look(menu, name);
        // Menu entries are not widgets: each caption against the menu's own colours.
        const QColor ink = menu->palette().color(QPalette::WindowText);
        const QColor paper = menu->palette().color(QPalette::Window);
        if (Contrast::ratio(ink, paper) < 4.5)
            problems << QStringLiteral("%1: entries %2 on %3").arg(name, ink.name(), paper.name());
        for (QAction *a : menu->actions())
            if (!a->isSeparator() &&
                menu->actionGeometry(a).width() <
                    menu->fontMetrics().horizontalAdvance(a->text().remove(QLatin1Char('&'))))
                problems << QStringLiteral("%1: \"%2\" is cut off").arg(name, a->text());
        menu->hide();
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString folder =
            qEnvironmentVariable("ROUSEWICK_SCREENSHOTS", QStringLiteral(BUILD_DIR "/screenshots"));
        QDir().mkpath(folder);
        shots = QDir(folder);
        Look::installFontSubstitutions(); // as the program does
        RousewickApp::Options options;
        options.hivePath = dir.filePath(QStringLiteral("registry.reg"));
        app = std::make_unique<RousewickApp>(options);
        app->start();
    }

    void everyWindowReadsWell()
    {
        frmSplash *splash = app->splash();
        QVERIFY(splash);
        splash->show();
        look(splash, QStringLiteral("splash"));
        splash->Timer1_Timer();
        QTRY_VERIFY(app->hasClock());

        frmClock &clock = app->clock();
        clock.Timer2_Timer();
        look(&clock, QStringLiteral("clock"));
        lookAtMenu(child<QMenu>(clock, "mnuMain"), clock.mapToGlobal(QPoint(120, 70)),
                   QStringLiteral("clock menu"));
        if (child<QMenu>(clock, "hTrayMenu"))
            lookAtMenu(child<QMenu>(clock, "hTrayMenu"), QPoint(400, 300),
                       QStringLiteral("tray menu"));

        frmMain &setup = app->mainWindow();
        setup.show();
        look(&setup, QStringLiteral("setup"));
        child<QCheckBox>(setup, "Check2")
            ->setChecked(true); // the disabled drop-down, and a ticked box
        look(&setup, QStringLiteral("setup, alarm disabled"));
        child<QCheckBox>(setup, "Check2")->setChecked(false);
        setup.hide();

        frmAbout &about = app->about();
        about.show();
        look(&about, QStringLiteral("about"));
        about.hide();

        frmUpChek &update = app->openUpdater();
        look(&update, QStringLiteral("update"));
        update.hide();

        FontColorDialog font(nullptr, QColor(0, 255, 0));
        font.show();
        look(&font, QStringLiteral("font"));

        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_look)
#include "tst_look.moc"
