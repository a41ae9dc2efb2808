// GUI tests need one QApplication for the whole run (offscreen platform, set by CTest).
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/ApplicationShell.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Pictures taken for a person to look at show the program's own look.
    if (qEnvironmentVariableIsSet("ZEX_SCREENSHOT_DIR")) shell::applyApplicationLook(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
