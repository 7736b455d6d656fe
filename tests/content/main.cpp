// A GUI application, on the offscreen platform: the river photographs'
// captions are read back by drawing them again, which needs fonts.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
