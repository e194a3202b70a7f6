// How the game's programs end: with their exit code and all they wrote, but
// without the teardown the libraries registered for the end of the process
// (Qt Multimedia's aborts now and then inside PulseAudio's client library).
#include "services/process_end.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace numorika {
namespace {

// Stands for a library's teardown at the end of the process.
void libraryTeardown()
{
    std::fputs("torn down", stderr);
}

void writeThenEnd()
{
    std::atexit(libraryTeardown);
    // Buffered: what is written stays in the buffer until written out.
    FILE* said = fdopen(dup(STDERR_FILENO), "w");
    std::setvbuf(said, nullptr, _IOFBF, BUFSIZ);
    std::fputs("written", said);
    endProcessWithoutLibraryTeardown(3);
}

TEST(ProcessEndDeathTest, EndsWithItsCodeAndWhatItWroteWithoutTheLibrariesTeardown)
{
    EXPECT_EXIT(writeThenEnd(), testing::ExitedWithCode(3), "^written$");
}

}  // namespace
}  // namespace numorika
