// Start-up of ZEX TRIAD HLA Vigil.
#include <QApplication>

#include <cstdlib>
#include <iostream>

#include "federate/ServerWatch.h"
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

    int code = 0;
    {
        MainWindow window(nullptr, unreleasedVersions);
        window.show();
        code = app.exec();
    }
    // A probe or a leave still blocked inside the RTI library (a server that took the connection and says nothing
    // holds it about 70 s) must neither hold the exit nor meet the library's statics torn down under it.
    if (rtiWorkersBusy() > 0) {
        std::cout.flush();
        std::cerr.flush();
        std::_Exit(code);
    }
    return code;
}
