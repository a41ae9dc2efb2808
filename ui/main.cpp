// Start-up of ZEX TRIAD HLA Vigil.
#include <QApplication>

#include <iostream>

#include "platform/CrashHandler.h"
#include "ui/ApplicationShell.h"
#include "ui/MainWindow.h"

int main(int argc, char* argv[]) {
    platform::installCrashHandler();
    shell::prepareConsole(std::cout);
    qSetMessagePattern("[%{type}] %{message}");

    QApplication app(argc, argv);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const bool unreleasedVersions = shell::parseUnreleasedVersions(arguments, std::cout);
    shell::setApplicationIdentity();
    shell::applyApplicationLook(app);

    MainWindow window(nullptr, unreleasedVersions);
    window.show();
    return app.exec();
}
