// Reading a record's bytes from a local path or a file:// address: regular files, and pipes,
// sockets and devices that must never hang a program.

#include "platform/local_source.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "support/fifo_writer.h"
#include "support/temp_folder.h"

namespace xvexo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::TTempFolder;
using testing::WriteBytes;
using testing::WriteToFifo;

TEST(LocalSource, ReadsFilesByTheirBytesOrFailsWithAClearText) {
    const TTempFolder Dir;
    constexpr char kRecord[] = "(;EV[\x00\xff]\r\n)";
    const std::string Bytes(kRecord, sizeof kRecord - 1);
    // A name that is no valid UTF-8 opens by its bytes, as a path and as an address.
    const std::string Name = "\xB6\xD4\xBE\xD6\xff.txt";
    WriteBytes(Dir / Name, Bytes);
    const std::string File = (Dir / Name).string();
    for (const std::string& Address :
         {File, "file://" + Dir.Path.string() + "/%B6%D4%BE%D6%FF.txt"}) {
        const TLoadResult<std::string> Read = ReadRecordSource(Address);
        ASSERT_TRUE(Read.Ok()) << Read.Error;
        EXPECT_EQ(Read.Value, Bytes);
    }

    const std::string Dir8 = Dir.Path.string();
    const struct {
        std::string Address;
        std::string Error;
    } Failures[] = {
        {"", "Empty URL"},
        {"http://127.0.0.1/game.txt", "Network addresses are not supported in this build"},
        {Dir8, "Cannot open " + Dir8 + ": it is a directory"},
        {File + ".missing", "Cannot open " + File + ".missing: No such file or directory"},
        {Dir8 + "/\x1b]0;title\x07",
         "Cannot open " + Dir8 + "/?]0;title?: No such file or directory"},
        {"/dev/zero", "Record too large"},
        {"file://elsewhere" + File, "Cannot open file://elsewhere" + File + ": not a local file"},
    };
    for (const auto& F : Failures) {
        const TLoadResult<std::string> Read = ReadRecordSource(F.Address);
        EXPECT_EQ(Read.Status, TLoadStatus::Failed) << F.Address;
        EXPECT_EQ(Read.Error, F.Error);
        EXPECT_EQ(Read.Value, "");
    }

    // The size bound holds for a regular file too.
    WriteBytes(Dir / "big.txt", std::string(1001, 'x'));
    TNoWaitHook Hook;
    EXPECT_EQ(ReadRecordSource((Dir / "big.txt").string(), Hook, {1s, 1000}).Error,
              "Record too large");
    WriteBytes(Dir / "big.txt", std::string(1000, 'x'));
    EXPECT_TRUE(ReadRecordSource((Dir / "big.txt").string(), Hook, {1s, 1000}).Ok());
}

// A hook that counts its pumps and asks the read to give up after CancelAfter of them.
class TCountingHook final : public TWaitHook {
  public:
    int Pumps = 0;
    int CancelAfter = -1;

  protected:
    bool DoPump() override { return ++Pumps != CancelAfter; }
};

class PipesAndDevices : public ::testing::Test {
  protected:
    PipesAndDevices() { ::mkfifo(Fifo.c_str(), 0600); }

    // Reads Address with Limits through Hook; the time it took.
    std::chrono::milliseconds Read(const std::string& Address, const TSourceLimits& Limits) {
        const auto Start = Clock::now();
        Result = ReadRecordSource(Address, Hook, Limits);
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - Start);
    }

    TTempFolder Dir;
    const std::string Fifo = (Dir / "pipe.NGF").string();
    TCountingHook Hook;
    TLoadResult<std::string> Result;
};

TEST_F(PipesAndDevices, AFifoWithoutAWriterTimesOutAndTheHostKeepsRunning) {
    const auto Took = Read(Fifo, {300ms, kMaxRecordBytes});
    EXPECT_FALSE(Result.Ok());
    EXPECT_EQ(Result.Error, "Timed out");
    EXPECT_EQ(Result.Value, "");
    EXPECT_GE(Took, 300ms);
    EXPECT_LT(Took, 3s);
    EXPECT_GE(Hook.Pumps, 10);  // about every 10 ms while it waited
}

TEST_F(PipesAndDevices, AFifoWithAWriterIsReadToItsEnd) {
    const auto Writer = WriteToFifo(Fifo, {"first ", "second ", "third"}, 100ms);
    Read(Fifo, {1s, kMaxRecordBytes});
    EXPECT_TRUE(Result.Ok()) << Result.Error;
    EXPECT_EQ(Result.Value, "first second third");
}

TEST_F(PipesAndDevices, SilenceCountsFromTheLastByte) {
    // Each gap is shorter than the limit, the whole read longer: it succeeds.
    {
        const auto Writer = WriteToFifo(Fifo, {"a", "b", "c", "d"}, 150ms);
        const auto Took = Read(Fifo, {400ms, kMaxRecordBytes});
        EXPECT_TRUE(Result.Ok()) << Result.Error;
        EXPECT_EQ(Result.Value, "abcd");
        EXPECT_GE(Took, 400ms);
    }
    // A gap longer than the limit ends it.
    {
        const auto Writer = WriteToFifo(Fifo, {"a", "b"}, 700ms);
        Read(Fifo, {300ms, kMaxRecordBytes});
        EXPECT_FALSE(Result.Ok());
        EXPECT_EQ(Result.Error, "Timed out");
    }
}

TEST_F(PipesAndDevices, TheSizeBoundHoldsForPipesAndDevices) {
    Read("/dev/zero", {1s, 100'000});
    EXPECT_FALSE(Result.Ok());
    EXPECT_EQ(Result.Error, "Record too large");

    const auto Writer =
        WriteToFifo(Fifo, {std::string(60'000, 'x'), std::string(40'001, 'y')}, 0ms);
    Read(Fifo, {1s, 100'000});
    EXPECT_FALSE(Result.Ok());
    EXPECT_EQ(Result.Error, "Record too large");
    EXPECT_EQ(Result.Value, "");

    Read("/dev/null", {1s, 100'000});
    EXPECT_TRUE(Result.Ok()) << Result.Error;
    EXPECT_EQ(Result.Value, "");
}

TEST_F(PipesAndDevices, TheHostMayCancelTheWait) {
    Hook.CancelAfter = 3;
    const auto Took = Read("file://" + Fifo, {10s, kMaxRecordBytes});
    EXPECT_EQ(Result.Status, TLoadStatus::Cancelled);
    EXPECT_EQ(Result.Error, "Cancelled");
    EXPECT_LT(Took, 2s);
}

TEST_F(PipesAndDevices, ALocalSocketIsReadLikeAPipe) {
    const std::string Path = (Dir / "s").string();
    const int Server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(Server, 0);
    sockaddr_un A{};
    A.sun_family = AF_UNIX;
    std::strncpy(A.sun_path, Path.c_str(), sizeof A.sun_path - 1);
    ASSERT_EQ(::bind(Server, reinterpret_cast<sockaddr*>(&A), sizeof A), 0);
    ASSERT_EQ(::listen(Server, 1), 0);
    std::jthread Serve([Server] {
        const int C = ::accept(Server, nullptr, nullptr);
        if (C < 0) return;
        std::this_thread::sleep_for(50ms);
        static constexpr char kText[] = "(;EV[socket])";
        [[maybe_unused]] const auto N = ::write(C, kText, sizeof kText - 1);
        ::close(C);
    });
    Read(Path, {2s, kMaxRecordBytes});
    Serve.join();
    ::close(Server);
    EXPECT_TRUE(Result.Ok()) << Result.Error;
    EXPECT_EQ(Result.Value, "(;EV[socket])");
}

}  // namespace
}  // namespace xvexo
