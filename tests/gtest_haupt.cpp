// The main of the GoogleTest programs: gtest_main's, without its line
// "Running main() from ...".
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
