#include "services/process_end.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace numorika {

void endProcessWithoutLibraryTeardown(int exitCode)
{
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // LeakSanitizer checks at the end of the process, in the teardown
    // skipped here.
    __lsan_do_leak_check();
#endif
    std::_Exit(exitCode);
}

}  // namespace numorika
