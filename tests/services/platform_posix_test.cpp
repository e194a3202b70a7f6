// The system's requests that the game end (a logout, Ctrl+C in its
// terminal) wait on a handle for the game's event loop instead of ending it
// on the spot.
#include "services/platform.h"

#include <gtest/gtest.h>

#include <csignal>

#include <poll.h>

namespace numorika::platform {
namespace {

bool readable(int handle)
{
    pollfd watched{handle, POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1;
}

TEST(EndRequests, EachRequestWaitsOnTheHandleUntilTaken)
{
    const int handle = catchEndRequests();
    ASSERT_GE(handle, 0);
    EXPECT_EQ(catchEndRequests(), handle) << "asked again, the same handle";
    EXPECT_FALSE(readable(handle));
    EXPECT_FALSE(takeEndRequests(handle)) << "nothing asked yet, and the game is not held up";

    for (const int request : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(request);
        ASSERT_EQ(std::raise(request), 0);  // the test lives on
        EXPECT_TRUE(readable(handle));
        EXPECT_TRUE(takeEndRequests(handle));
        EXPECT_FALSE(readable(handle)) << "taken requests are not taken again";
    }
}

TEST(EndRequests, RequestsThatCameTogetherAreTakenAtOnce)
{
    const int handle = catchEndRequests();
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_EQ(std::raise(SIGHUP), 0);
    EXPECT_TRUE(takeEndRequests(handle));
    EXPECT_FALSE(takeEndRequests(handle));
}

}  // namespace
}  // namespace numorika::platform
