// Start-up of ZEX TRIAD HLA Vigil.
#include <QApplication>
#include <QLabel>

#include <iostream>

#include "platform/CrashHandler.h"
#include "ui/ApplicationShell.h"

int main(int argc, char* argv[]) {
    platform::installCrashHandler();
    platform::allocateConsole();
    std::cout << "Debug console allocated" << std::endl;
    qSetMessagePattern("[%{type}] %{message}");

    QApplication app(argc, argv);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const bool unreleasedVersions = shell::parseUnreleasedVersions(arguments, std::cout);
    shell::setApplicationIdentity();
    shell::applyApplicationLook(app);

    // The main window joins here once it is built.
    (void)unreleasedVersions;
    QLabel label("ZEX TRIAD HLA Vigil ZT2025.7");
    label.setMinimumSize(480, 120);
    label.setAlignment(Qt::AlignCenter);
    label.show();
    return app.exec();
}
