#include "platform/descriptor.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace xvexo {

int TFd::Close() {
    if (Fd < 0) return 0;
    const int R = ::close(Fd);
    Fd = -1;
    return R == 0 || errno == EINTR ? 0 : errno;
}

int ConnectSocket(const std::string& Path) {
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    if (Path.size() >= sizeof Address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(Address.sun_path, Path.data(), Path.size());
    const int Fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (Fd < 0) return -1;
    if (::connect(Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0) {
        const int Saved = errno;
        ::close(Fd);
        errno = Saved;
        return -1;
    }
    return Fd;
}

TWaitResult WaitForFd(int Fd, bool ForWriting, std::chrono::steady_clock::time_point Deadline,
                      TWaitHook& Hook) {
    using namespace std::chrono;
    for (;;) {
        const auto Now = steady_clock::now();
        if (Now >= Deadline) return TWaitResult::TimedOut;
        // Rounded up, so a wait never ends a little before the deadline (nor is the deadline
        // taken as passed while a fraction of a millisecond is left).
        const auto Slice = std::min(ceil<milliseconds>(Deadline - Now), Hook.Interval());
        pollfd P{Fd, static_cast<short>(ForWriting ? POLLOUT : POLLIN), 0};
        const int N = ::poll(&P, 1, static_cast<int>(Slice.count()));
        if (N > 0 || (N < 0 && errno != EINTR)) {  // on an error, the caller's read tells why
            return Hook.PumpIfDue() ? TWaitResult::Ready : TWaitResult::Cancelled;
        }
        if (!Hook.Pump()) return TWaitResult::Cancelled;
    }
}

}  // namespace xvexo
