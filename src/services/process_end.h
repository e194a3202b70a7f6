// How the game's programs end once they have closed all they own.
#pragma once

namespace numorika {

// Ends the process with exitCode, writing out what is still buffered, but
// without the teardown the libraries register for the end of the process.
// Qt Multimedia 6.4 ends its PulseAudio connection in that teardown without
// holding the lock of the connection's own thread, which may be busy just
// then with the server's news of a sound that stopped: now and then that
// thread aborts inside PulseAudio's client library. Call it only after
// everything the program owns is closed, its QApplication among it: what is
// left is memory and connections the system takes back at once.
[[noreturn]] void endProcessWithoutLibraryTeardown(int exitCode);

}  // namespace numorika
