#pragma once
// File descriptors of the system: one that closes itself, a local socket connected to, and
// waiting for one to be ready while the host's event loop runs. The one home of these calls for
// the reading of local sources, downloads and the writing of outputs.

#include <chrono>
#include <string>

#include "records/wait_hook.h"

namespace xvexo {

// Closes a descriptor when it goes out of scope.
class TFd {
  public:
    explicit TFd(int Fd = -1) : Fd(Fd) {}
    ~TFd() { Close(); }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return Fd; }
    void Reset(int New) {
        Close();
        Fd = New;
    }
    // Closes now: 0, or the error close reported (a file system may report a failed write only
    // then).
    int Close();

  private:
    int Fd;
};

// A stream socket at Path (a local socket), connected without blocking; -1 with errno set when
// it cannot be (ENAMETOOLONG for a path longer than a socket address holds).
int ConnectSocket(const std::string& Path);

enum class TWaitResult {
    Ready,      // Fd can be read (or written), or has an error or hang-up to report
    TimedOut,   // Deadline passed first
    Cancelled,  // the hook's Pump returned false
};

// Waits until Fd is ready for reading (for writing when ForWriting) or Deadline passes, calling
// Hook.Pump() between waits of at most Hook.Interval(), and before it returns Ready when the
// interval has passed (so a stream that never pauses still lets the host in).
TWaitResult WaitForFd(int Fd, bool ForWriting, std::chrono::steady_clock::time_point Deadline,
                      TWaitHook& Hook);

}  // namespace xvexo
