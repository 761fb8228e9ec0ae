#include "ui/app/uygulama.h"

#include <gtest/gtest.h>

// Widget tests run inside the program's own application object, so events go
// through the same handler as in the running program.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Uygulama app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
