#include <QGuiApplication>
#include <gtest/gtest.h>

// Core tests run headless; a GUI application object exists because some core
// classes use fonts and images.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
