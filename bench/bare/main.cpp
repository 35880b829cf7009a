// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the idle benchmark: a bare Qt window with two labels on a 100 ms tick.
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
    auto *layout = new QVBoxLayout(&window);
    auto *time = new QLabel(&window);
    auto *date = new QLabel(&window);
    layout->addWidget(time);
    layout->addWidget(date);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const QDateTime now = QDateTime::currentDateTime();
        time->setText(now.toString(QStringLiteral("h:mm:ss AP")));
        date->setText(now.toString(QStringLiteral("M/d/yyyy")));
    });
    tick.start(100);
    window.show();
    return app.exec();
}
