// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the idle benchmark: a bare Qt clock, two labels written when the second
// changes (a timer aimed anew at each next second, as any careful clock does).
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(242, 139);
    window.move(600, 0); // beside the clock, not over it: the benchmark clicks the clock's windows
    auto *layout = new QVBoxLayout(&window);
    auto *time = new QLabel(&window);
    auto *date = new QLabel(&window);
    layout->addWidget(time);
    layout->addWidget(date);
    QTimer tick;
    tick.setSingleShot(true);
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const QDateTime now = QDateTime::currentDateTime();
        time->setText(now.toString(QStringLiteral("h:mm:ss AP")));
        date->setText(now.toString(QStringLiteral("M/d/yyyy")));
        tick.start(1000 - now.time().msec() + 2);
    });
    tick.start(0);
    window.show();
    return app.exec();
}
