// Start-up of ZEX TRIAD HLA Vigil. The main window is not built yet: this shell shows the application's
// identity so the run command can be used from the start.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    qSetMessagePattern("[%{type}] %{message}");
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZEX TRIAD HLA Vigil");
    QApplication::setApplicationVersion("ZT2025.7");
    QApplication::setOrganizationName("Tarn Analytics");
    QLabel label("ZEX TRIAD HLA Vigil ZT2025.7");
    label.setMinimumSize(480, 120);
    label.setAlignment(Qt::AlignCenter);
    label.show();
    return app.exec();
}
