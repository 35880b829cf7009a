#include "app/RousewickApp.h"
#include "platform/WindowSystem.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    platform::WindowSystem::preferX11OnWayland();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rousewick"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/rousewick/icon32.png")));
    RousewickApp::installFontSubstitutions();

    RousewickApp program;
    program.start();
    return application.exec();
}
