#include "platform/local_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/descriptor.h"

namespace xvexo {

namespace {

constexpr size_t kPiece = 64 * 1024;

// One local source being read: the path, how it is named in messages, the limits.
class TSourceReader {
  public:
    using TResult = TLoadResult<std::string>;

    TSourceReader(const std::string& Path, TWaitHook& Hook, const TSourceLimits& Limits)
        : Path(Path), Shown(AddressForMessage(Path)), Hook(Hook), Limits(Limits) {}

    TResult Read() {
        // Never blocks, also on a FIFO without a writer; a regular file reads as ever.
        int Fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (Fd < 0 && errno == ENXIO) Fd = ConnectIfSocket();
        if (Fd < 0) return Fail("Cannot open " + Shown + ": " + std::strerror(errno));
        const TFd Owner(Fd);
        struct stat St {};
        if (::fstat(Fd, &St) != 0) {
            return Fail("Cannot open " + Shown + ": " + std::strerror(errno));
        }
        if (S_ISDIR(St.st_mode)) return Fail("Cannot open " + Shown + ": it is a directory");
        if (S_ISREG(St.st_mode) || S_ISBLK(St.st_mode)) {
            if (St.st_size > 0 && static_cast<std::uintmax_t>(St.st_size) > Limits.MaxBytes) {
                return Fail("Record too large");
            }
            return ReadFile(Fd, static_cast<size_t>(St.st_size));
        }
        return ReadStream(Fd);
    }

  private:
    static TResult Fail(std::string Message) { return TResult::Failure(std::move(Message)); }
    static TResult Cancelled() { return TResult::Failure("Cancelled", TLoadStatus::Cancelled); }

    // A socket cannot be opened; a stream socket is connected to instead. -1 with errno set
    // otherwise (ENXIO still when Path is no socket).
    int ConnectIfSocket() const {
        struct stat St {};
        if (::stat(Path.c_str(), &St) != 0 || !S_ISSOCK(St.st_mode)) {
            errno = ENXIO;
            return -1;
        }
        return ConnectSocket(Path);
    }

    // A regular file (or a disk): it never waits, so it is read blocking, to its end.
    TResult ReadFile(int Fd, size_t SizeHint) {
        const int Flags = ::fcntl(Fd, F_GETFL);
        if (Flags >= 0) ::fcntl(Fd, F_SETFL, Flags & ~O_NONBLOCK);
        // One allocation: the size the file has, and a piece more to see its end (or that it
        // grew meanwhile); the first read asks for all of it.
        std::string Bytes;
        Bytes.reserve(SizeHint + kPiece);
        for (;;) {
            const ssize_t N =
                ReadPiece(Fd, Bytes, std::max(kPiece, Bytes.capacity() - Bytes.size()));
            if (N == 0) break;
            if (N < 0) {
                if (errno == EINTR) continue;
                return Fail("Cannot read " + Shown + ": " + std::strerror(errno));
            }
            if (Bytes.size() > Limits.MaxBytes) return Fail("Record too large");
        }
        return TResult::Success(std::move(Bytes));
    }

    // A FIFO, a socket or a device: waits for data (pumping the hook) before every read, since a
    // FIFO without a writer reads as ended at once; ends at the end of data, at the size bound,
    // or after Limits.Silence without a byte.
    TResult ReadStream(int Fd) {
        using Clock = std::chrono::steady_clock;
        std::string Bytes;
        auto Deadline = Clock::now() + Limits.Silence;
        for (;;) {
            switch (WaitForFd(Fd, false, Deadline, Hook)) {
                case TWaitResult::TimedOut:
                    return Fail("Timed out");
                case TWaitResult::Cancelled:
                    return Cancelled();
                case TWaitResult::Ready:
                    break;
            }
            // Everything there is now, then back to waiting.
            for (;;) {
                const ssize_t N = ReadPiece(Fd, Bytes);
                if (N == 0) {
                    return TResult::Success(std::move(Bytes));
                }
                if (N < 0) {
                    if (errno == EINTR) continue;
                    if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                    return Fail("Cannot read " + Shown + ": " + std::strerror(errno));
                }
                if (Bytes.size() > Limits.MaxBytes) return Fail("Record too large");
                Deadline = Clock::now() + Limits.Silence;
                if (!Hook.PumpIfDue()) return Cancelled();
            }
        }
    }

    // Appends what one read of at most Size bytes gives; its result, errno set when negative.
    static ssize_t ReadPiece(int Fd, std::string& Bytes, size_t Size = kPiece) {
        const size_t Old = Bytes.size();
        Bytes.resize(Old + Size);
        const ssize_t N = ::read(Fd, Bytes.data() + Old, Size);
        const int Saved = errno;
        Bytes.resize(Old + static_cast<size_t>(N > 0 ? N : 0));
        errno = Saved;
        return N;
    }

    const std::string& Path;
    const std::string Shown;
    TWaitHook& Hook;
    const TSourceLimits& Limits;
};

}  // namespace

TLoadResult<std::string> ReadRecordSource(const std::string& Address, TWaitHook& Hook,
                                          const TSourceLimits& Limits) {
    if (IsNetworkAddress(Address)) {
        return TLoadResult<std::string>::Failure(
            "Network addresses are not supported in this build");
    }
    const TLoadResult<std::string> Local = LocalPathOfAddress(Address);
    if (!Local.Ok()) return Local;
    return TSourceReader(Local.Value, Hook, Limits).Read();
}

TLoadResult<std::string> ReadRecordSource(const std::string& Address) {
    TNoWaitHook Hook;
    return ReadRecordSource(Address, Hook);
}

}  // namespace xvexo
