// The HTTP client against real servers on 127.0.0.1: the request bytes, direct and through a
// proxy, redirections, bodies whatever the status, the limits, failures and https.

#include "platform/http_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "local_servers.h"
#include "support/temp_folder.h"

namespace xvexo {
namespace {

using namespace std::chrono_literals;
using testing::Answer;
using testing::TPeer;
using testing::TScriptedServer;

// Counts its calls; asks to stop once StopAfter calls were made (never when it is 0).
class TCountingHook final : public TWaitHook {
  public:
    std::chrono::milliseconds Interval() const override { return 5ms; }
    int Calls = 0;
    int StopAfter = 0;
    std::function<void()> OnPump;  // what a handler of the host does meanwhile

  protected:
    bool DoPump() override {
        if (OnPump) OnPump();
        return ++Calls != StopAfter;
    }
};

// The request the client must send for Target to Host, straight or to a proxy.
std::string RequestFor(const std::string& Target, const std::string& Host, bool ToProxy = false) {
    return "GET " + Target + " HTTP/1.0\r\n" + (ToProxy ? "Proxy-Connection: Keep-Alive\r\n" : "") +
           "Host: " + Host +
           "\r\n"
           "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
           "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n"
           "Content-type: application/x-www-form-urlencoded\r\n"
           "\r\n";
}

// The target of a request's first line.
std::string TargetOf(const std::string& Request) {
    const size_t Start = Request.find(' ') + 1;
    return Request.substr(Start, Request.find(' ', Start) - Start);
}

// What Get gave: the body, or the message of its error.
struct TFetch {
    std::string Body;
    std::string Error;
};

TFetch Fetch(THttpClient& Client, const std::string& URL) {
    try {
        return {Client.Get(URL), ""};
    } catch (const THttpError& E) {
        return {"", E.what()};
    }
}

TEST(HttpClient, SendsExactlyItsRequestAndReadsTheBodyToTheClose) {
    // Content-Length is not believed: the body is all that comes before the close.
    TScriptedServer Server([](TPeer& P) {
        P.Send(Answer(200, "(;GM[1]SZ[19])", "Content-Length: 3\r\nServer: test\r\n"));
    });
    const std::string Port = std::to_string(Server.Port());
    const struct {
        std::string URL;
        std::string Target;
        std::string Host;
    } Cases[] = {
        {Server.Url("/games/game.NGF"), "/games/game.NGF", "127.0.0.1"},
        {"http://127.0.0.1:" + Port, "/", "127.0.0.1"},
        {"http://127.0.0.1:" + Port + "/", "/", "127.0.0.1"},
        {"http://127.0.0.1:" + Port + "?id=7", "/?id=7", "127.0.0.1"},
        {"HTTP://user:secret@localhost:" + Port + "/a b\x01\xE4.sgf?x=1#part",
         "/a%20b%01%E4.sgf?x=1", "localhost"},
    };
    TCountingHook Hook;
    THttpClient Client(Hook);
    for (size_t i = 0; i < std::size(Cases); ++i) {
        const auto& C = Cases[i];
        EXPECT_EQ(Fetch(Client, C.URL).Body, "(;GM[1]SZ[19])") << C.URL;
        EXPECT_EQ(Client.Status, 200);
        ASSERT_EQ(Server.Requests().size(), i + 1);
        EXPECT_EQ(Server.Requests()[i], RequestFor(C.Target, C.Host)) << C.URL;
    }
}

TEST(HttpClient, ThroughAProxyNamesTheWholeAddress) {
    TScriptedServer Server([](TPeer& P) { P.Send(Answer(200, "body of " + TargetOf(P.Request))); });
    TScriptedServer Proxy(testing::ProxyScript());
    TCountingHook Hook;
    THttpClient Client(Hook);
    Client.Proxy = {"127.0.0.1", Proxy.Port()};
    const std::string Address = Server.Url("/dir/game.sgf?x=1");
    EXPECT_EQ(Fetch(Client, Address).Body, "body of /dir/game.sgf?x=1");
    // The address without a path is named as it stands.
    const std::string Bare = "http://127.0.0.1:" + std::to_string(Server.Port());
    EXPECT_EQ(Fetch(Client, Bare).Body, "body of /");

    ASSERT_EQ(Proxy.Requests().size(), 2u);
    EXPECT_EQ(Proxy.Requests()[0], RequestFor(Address, "127.0.0.1", true));
    EXPECT_EQ(Proxy.Requests()[1], RequestFor(Bare, "127.0.0.1", true));
    EXPECT_EQ(Server.Requests()[0], RequestFor("/dir/game.sgf?x=1", "127.0.0.1"));

    // A proxy that is not there: the message says so.
    testing::TRefusingPort Closed;
    Client.Proxy = {"127.0.0.1", Closed.Port};
    EXPECT_EQ(Fetch(Client, Address).Error,
              "Cannot connect to the proxy 127.0.0.1:" + std::to_string(Closed.Port) +
                  ": Connection refused");
}

TEST(HttpClient, FollowsRedirectionsByItsRule) {
    TScriptedServer Other([](TPeer& P) { P.Send(Answer(200, "other " + TargetOf(P.Request))); });
    std::atomic<int> RepeatCount{0};
    TScriptedServer Server([&](TPeer& P) {
        const std::string T = TargetOf(P.Request);
        if (T == "/full") {
            P.Send(Answer(302, "moved", "Location: " + Other.Url("/b.sgf") + "\r\n"));
        } else if (T == "/bare") {
            P.Send(Answer(302, "", "location:   game.sgf  \r\n"));
        } else if (T == "/rooted") {
            P.Send(Answer(301, "", "LOCATION: /dir/x.sgf\r\n"));
        } else if (T == "/300") {
            P.Send(Answer(300, "",
                          "Location: //127.0.0.1:" + std::to_string(Other.Port()) + "/c.sgf\r\n"));
        } else if (T == "/see-other") {
            P.Send(Answer(303, "", "Location: /other.sgf\r\n"));
        } else if (T == "/temporary") {
            P.Send(Answer(307, "", "Location: /t.sgf\r\n"));
        } else if (T == "/permanent") {
            P.Send(Answer(308, "", "Location: p.sgf\r\n"));
        } else if (T == "/repeat" && RepeatCount++ == 0) {
            // Other statuses from 299 to 399 repeat the same request, whatever their location.
            P.Send(Answer(305, "", "Location: /elsewhere\r\n"));
        } else if (T == "/nolocation") {
            P.Send(Answer(302, "no location"));
        } else {
            P.Send(Answer(200, "here " + T));
        }
    });
    TCountingHook Hook;
    THttpClient Client(Hook);
    const struct {
        std::string From;
        std::string Body;
        std::string FinalAddress;
    } Cases[] = {
        {"/full", "other /b.sgf", Other.Url("/b.sgf")},
        {"/bare", "here /game.sgf", Server.Url("/game.sgf")},
        {"/rooted", "here /dir/x.sgf", Server.Url("/dir/x.sgf")},
        {"/300", "other /c.sgf", "http://127.0.0.1:" + std::to_string(Other.Port()) + "/c.sgf"},
        {"/see-other", "here /other.sgf", Server.Url("/other.sgf")},
        {"/temporary", "here /t.sgf", Server.Url("/t.sgf")},
        {"/permanent", "here /p.sgf", Server.Url("/p.sgf")},
        {"/repeat", "here /repeat", Server.Url("/repeat")},
    };
    for (const auto& C : Cases) {
        const size_t Before = Server.Requests().size();
        EXPECT_EQ(Fetch(Client, Server.Url(C.From)).Body, C.Body) << C.From;
        EXPECT_EQ(Client.FinalAddress, C.FinalAddress) << C.From;
        EXPECT_EQ(Client.Requests, 2) << C.From;
        if (C.From == "/bare") {
            EXPECT_EQ(Server.Requests().at(Before + 1), RequestFor("/game.sgf", "127.0.0.1"));
        }
    }
    // A 302 without a location repeats the same request, up to the bound.
    EXPECT_EQ(Fetch(Client, Server.Url("/nolocation")).Error, "Too many redirections");

    // Through a proxy, the redirected request names the whole new address to the proxy.
    TScriptedServer Proxy(testing::ProxyScript());
    Client.Proxy = {"127.0.0.1", Proxy.Port()};
    EXPECT_EQ(Fetch(Client, Server.Url("/bare")).Body, "here /game.sgf");
    ASSERT_EQ(Proxy.Requests().size(), 2u);
    EXPECT_EQ(Proxy.Requests()[1], RequestFor(Server.Url("/game.sgf"), "127.0.0.1", true));
}

TEST(HttpClient, ARedirectionLoopEndsWithItsError) {
    TScriptedServer Server([](TPeer& P) { P.Send(Answer(302, "", "Location: /loop\r\n")); });
    TCountingHook Hook;
    THttpClient Client(Hook);
    EXPECT_EQ(Fetch(Client, Server.Url("/loop")).Error, "Too many redirections");
    EXPECT_EQ(Server.Requests().size(), 11u) << "the first request and ten repeats";
}

TEST(HttpClient, RedirectionsLeaveOnlyForHttpAndHttps) {
    for (const std::string Location :
         {"file:///etc/passwd", "FILE://localhost/etc/passwd", "ftp://127.0.0.1/x", "data:,x"}) {
        TScriptedServer Server(
            [&](TPeer& P) { P.Send(Answer(302, "", "Location: " + Location + "\r\n")); });
        TCountingHook Hook;
        THttpClient Client(Hook);
        EXPECT_EQ(Fetch(Client, Server.Url("/x")).Error,
                  "Redirection to \"" + Location +
                      "\" refused: only http and https addresses are followed");
        EXPECT_EQ(Server.Requests().size(), 1u);
    }
}

TEST(HttpClient, AnErrorStatusStillGivesItsBody) {
    TScriptedServer Server([](TPeer& P) { P.Send(Answer(404, "<html>No such game</html>")); });
    TCountingHook Hook;
    THttpClient Client(Hook);
    EXPECT_EQ(Fetch(Client, Server.Url("/missing.sgf")).Body, "<html>No such game</html>");
    EXPECT_EQ(Client.Status, 404);
}

TEST(HttpClient, ASlowBodyKeepsTheHookCalled) {
    TScriptedServer Server([](TPeer& P) {
        P.Send("HTTP/1.0 200 OK\r\n");
        std::this_thread::sleep_for(50ms);
        P.Send("\r\n");
        for (int i = 0; i < 6; ++i) {
            std::this_thread::sleep_for(50ms);
            P.Send("piece " + std::to_string(i) + ";");
        }
    });
    TCountingHook Hook;
    THttpClient Client(Hook);
    const auto Start = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(Client, Server.Url("/slow")).Body,
              "piece 0;piece 1;piece 2;piece 3;piece 4;piece 5;");
    const auto Took = std::chrono::steady_clock::now() - Start;
    // Called about every 5 ms of the 350 ms the body took; some slack for a busy machine.
    EXPECT_GE(Hook.Calls, 20);
    EXPECT_LE(Hook.Calls, Took / 1ms + 20);
}

TEST(HttpClient, AConnectionClosedInTheBodyGivesWhatCame) {
    // An orderly close is the end of the body, whatever Content-Length promised.
    TScriptedServer Closing(
        [](TPeer& P) { P.Send(Answer(200, std::string(300, 'x'), "Content-Length: 1000\r\n")); });
    TCountingHook Hook;
    THttpClient Client(Hook);
    EXPECT_EQ(Fetch(Client, Closing.Url("/")).Body, std::string(300, 'x'));

    // A reset is a broken connection.
    TScriptedServer Resetting([](TPeer& P) {
        P.Send(Answer(200, std::string(300, 'x'), "Content-Length: 1000\r\n"));
        std::this_thread::sleep_for(50ms);
        P.Reset();
    });
    EXPECT_EQ(Fetch(Client, Resetting.Url("/")).Error,
              "Connection to 127.0.0.1:" + std::to_string(Resetting.Port()) +
                  " lost: Connection reset by peer");

    // A header that is never ended: no body. Nothing at all: an empty reply.
    TScriptedServer Short([](TPeer& P) { P.Send("HTTP/1.0 200 OK\r\nServer: x"); });
    EXPECT_EQ(Fetch(Client, Short.Url("/")).Body, "");
    EXPECT_EQ(Client.Status, 200);
    TScriptedServer Mute([](TPeer&) {});
    EXPECT_EQ(Fetch(Client, Mute.Url("/")).Error,
              "Empty reply from 127.0.0.1:" + std::to_string(Mute.Port()));
}

TEST(HttpClient, SilenceAndUnansweredConnectionsTimeOut) {
    TScriptedServer Silent([](TPeer& P) { P.Hold(); });
    TCountingHook Hook;
    THttpClient Client(Hook);
    // Each limit short in turn, the other long, so the time taken tells which one ended the wait.
    Client.Limits.Silence = 300ms;
    Client.Limits.Connect = 10s;
    auto Start = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(Client, Silent.Url("/")).Error, "Timed out");
    EXPECT_LT(std::chrono::steady_clock::now() - Start, 3s);
    EXPECT_GE(Hook.Calls, 20);

    testing::TUnansweredPort Unanswered;
    Client.Limits.Silence = 10s;
    Client.Limits.Connect = 300ms;
    Start = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(Client, "http://127.0.0.1:" + std::to_string(Unanswered.Port) + "/").Error,
              "Timed out");
    EXPECT_LT(std::chrono::steady_clock::now() - Start, 3s);
}

TEST(HttpClient, TheHookCanCancelAWait) {
    TScriptedServer Silent([](TPeer& P) { P.Hold(); });
    TCountingHook Hook;
    Hook.StopAfter = 10;
    THttpClient Client(Hook);
    EXPECT_EQ(Fetch(Client, Silent.Url("/")).Error, "Cancelled");
    EXPECT_EQ(Hook.Calls, 10);

    // A handler that asks the same client for another download meanwhile is refused.
    std::string Nested;
    Hook.OnPump = [&] {
        if (Nested.empty()) Nested = Fetch(Client, Silent.Url("/again")).Error;
    };
    Hook.Calls = 0;
    EXPECT_EQ(Fetch(Client, Silent.Url("/")).Error, "Cancelled");
    EXPECT_EQ(Nested, "A download is already under way");
}

TEST(HttpClient, ABodyPastTheLimitFails) {
    // The real bound: 64 MiB and one byte more.
    TScriptedServer Huge([](TPeer& P) {
        if (!P.Send("HTTP/1.0 200 OK\r\n\r\n")) return;
        const std::string Block(1 << 20, 'x');
        for (int i = 0; i < 64; ++i) {
            if (!P.Send(Block)) return;
        }
        P.Send("x");
    });
    TCountingHook Hook;
    THttpClient Client(Hook);
    EXPECT_EQ(Fetch(Client, Huge.Url("/")).Error, "Record too large");

    // At a small bound, exactly: the bound passes, one byte more does not.
    TScriptedServer Sized([](TPeer& P) {
        P.Send(Answer(200, std::string(TargetOf(P.Request) == "/1000" ? 1000 : 1001, 'x')));
    });
    Client.Limits.MaxBody = 1000;
    EXPECT_EQ(Fetch(Client, Sized.Url("/1000")).Body.size(), 1000u);
    EXPECT_EQ(Fetch(Client, Sized.Url("/1001")).Error, "Record too large");
    TScriptedServer LongHeader(
        [](TPeer& P) { P.Send("HTTP/1.0 200 OK\r\n" + std::string(2000, 'h')); });
    EXPECT_EQ(Fetch(Client, LongHeader.Url("/")).Error, "Record too large");
}

TEST(HttpClient, AddressesThatCannotBeFetchedFailClearly) {
    testing::TRefusingPort Closed;
    const std::string Refused = "127.0.0.1:" + std::to_string(Closed.Port);
    const struct {
        std::string URL;
        std::string Error;
    } Cases[] = {
        {"", "Empty URL"},
        {"http://" + Refused + "/game.sgf",
         "Cannot connect to " + Refused + ": Connection refused"},
        {"ftp://127.0.0.1/game.sgf",
         "Unsupported address \"ftp://127.0.0.1/game.sgf\": only http and https are fetched"},
        {"/tmp/game.sgf", "Unsupported address \"/tmp/game.sgf\": only http and https are fetched"},
        {"http:game.sgf", "Bad address \"http:game.sgf\": no \"//\" after the scheme"},
        {"http:///game.sgf", "Bad address \"http:///game.sgf\": no host"},
        {"http://127.0.0.1:0/",
         "Bad address \"http://127.0.0.1:0/\": the port is not a number "
         "from 1 to 65535"},
        {"http://127.0.0.1:http/",
         "Bad address \"http://127.0.0.1:http/\": the port is not a "
         "number from 1 to 65535"},
        {"http://bad\rhost/\x1b[2J",
         "Bad address \"http://bad?host/?[2J\": the host holds a "
         "blank or a control byte"},
    };
    TCountingHook Hook;
    THttpClient Client(Hook);
    for (const auto& C : Cases)
        EXPECT_EQ(Fetch(Client, C.URL).Error, C.Error) << C.URL;
}

TEST(HttpClient, FetchesOverTlsWithTheSameRequest) {
    testing::TTempFolder Dir;
    testing::TTlsIdentity Identity(Dir.Path);
    TScriptedServer Server([](TPeer& P) { P.Send(Answer(200, "secret game")); }, &Identity);
    TCountingHook Hook;
    THttpClient Client(Hook);
    Client.CaFile = Identity.CertFile;
    EXPECT_EQ(Fetch(Client, Server.Url("/game.sgf")).Body, "secret game");
    ASSERT_EQ(Server.Requests().size(), 1u);
    EXPECT_EQ(Server.Requests()[0], RequestFor("/game.sgf", "127.0.0.1"));

    // Through a proxy: a tunnel to the server, which gets the direct request.
    TScriptedServer Proxy(testing::ProxyScript());
    Client.Proxy = {"127.0.0.1", Proxy.Port()};
    EXPECT_EQ(Fetch(Client, Server.Url("/tunnel.sgf")).Body, "secret game");
    ASSERT_EQ(Proxy.Requests().size(), 1u);
    EXPECT_TRUE(Proxy.Requests()[0].starts_with(
        "CONNECT 127.0.0.1:" + std::to_string(Server.Port()) + " HTTP/1.1\r\n"))
        << Proxy.Requests()[0];
    EXPECT_EQ(Server.Requests().back(), RequestFor("/tunnel.sgf", "127.0.0.1"));

    // A certificate nobody vouches for is refused.
    THttpClient Untrusting(Hook);
    const std::string Error = Fetch(Untrusting, Server.Url("/game.sgf")).Error;
    EXPECT_TRUE(Error.starts_with("Cannot connect to 127.0.0.1:" + std::to_string(Server.Port()) +
                                  ": SSL certificate problem"))
        << Error;
}

// A server that sends a byte now and then never trips the silence bound; the bound on the whole
// download ends it (here shortened from its five minutes).
TEST(HttpClient, ADripFeedEndsAtTheBoundOfTheWholeDownload) {
    TScriptedServer Drip([](TPeer& P) {
        if (!P.Send("HTTP/1.0 200 OK\r\n\r\n")) return;
        while (!P.StopFlag() && P.Send("x"))
            std::this_thread::sleep_for(50ms);
    });
    TCountingHook Hook;
    THttpClient Client(Hook);
    EXPECT_EQ(Client.Limits.Whole, 300s);
    Client.Limits.Silence = 10s;
    Client.Limits.Whole = 700ms;
    const auto Start = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(Client, Drip.Url("/")).Error, "Timed out");
    const auto Took = std::chrono::steady_clock::now() - Start;
    EXPECT_GE(Took, 650ms);
    EXPECT_LT(Took, 3s);
}

// A header line that comes in many pieces is scanned once: 48 MiB of it take about as long as
// 48 MiB of body (once 15 s for 64 MiB, with the line searched again from its start after every
// piece).
TEST(HttpClient, AHugeHeaderLineIsReadInLinearTime) {
    TScriptedServer Server([](TPeer& P) {
        if (!P.Send("HTTP/1.0 200 OK\r\nX-Filler: ")) return;
        const std::string Piece(16 * 1024, 'h');
        for (int i = 0; i < 48 * 64; ++i) {
            if (!P.Send(Piece)) return;
        }
        P.Send("\r\n\r\nthe record");
    });
    TCountingHook Hook;
    THttpClient Client(Hook);
    const auto Start = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(Client, Server.Url("/")).Body, "the record");
    const auto Took = std::chrono::steady_clock::now() - Start;
    std::printf("a 48 MiB header line: %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(Took).count()));
    EXPECT_LT(Took, 5s);
}

// A proxy's own refusal is the proxy's, said with its name, never a page shown as the game: 407
// to a request or to the CONNECT of an https tunnel, and an error the proxy marks as its own.
// The same statuses from the server itself, or from a proxy that only passes them on, are
// answers like any other.
TEST(HttpClient, AProxysOwnRefusalNamesTheProxy) {
    testing::TTempFolder Dir;
    testing::TTlsIdentity Identity(Dir.Path);
    TScriptedServer Refusing([](TPeer& P) {
        const bool Lost = P.Request.find("/lost") != std::string::npos;
        P.Send(Lost ? "HTTP/1.1 502 Bad Gateway\r\nProxy-Status: cache; error=dns_timeout\r\n\r\n"
                      "<html>the proxy's page</html>"
                    : "HTTP/1.1 407 Proxy Authentication Required\r\n"
                      "Proxy-Authenticate: Basic realm=\"office\"\r\n\r\n<html>log in</html>");
    });
    TScriptedServer Server([](TPeer& P) {
        P.Send(P.Request.find("/gateway") != std::string::npos
                   ? "HTTP/1.1 502 Bad Gateway\r\n\r\nthe server's own page"
                   : "HTTP/1.1 407 Proxy Authentication Required\r\n\r\nthe server's own page");
    });
    TScriptedServer Secure([](TPeer& P) { P.Send(Answer(200, "secret game")); }, &Identity);
    TCountingHook Hook;
    THttpClient Client(Hook);
    Client.CaFile = Identity.CertFile;
    Client.Proxy = {"127.0.0.1", Refusing.Port()};
    const std::string Proxy = "The proxy 127.0.0.1:" + std::to_string(Refusing.Port());
    EXPECT_EQ(Fetch(Client, Server.Url("/game.sgf")).Error,
              Proxy + " refused the request: 407 Proxy Authentication Required");
    EXPECT_EQ(Fetch(Client, Server.Url("/lost.sgf")).Error,
              Proxy + " refused the request: 502 Bad Gateway");
    EXPECT_EQ(Fetch(Client, Secure.Url("/game.sgf")).Error,
              Proxy + " refused the request: 407 Proxy Authentication Required");
    EXPECT_TRUE(Client.Body.empty());

    TScriptedServer Passing(testing::ProxyScript());
    Client.Proxy = {"127.0.0.1", Passing.Port()};
    EXPECT_EQ(Fetch(Client, Server.Url("/gateway")).Body, "the server's own page");
    Client.Proxy = {};
    EXPECT_EQ(Fetch(Client, Server.Url("/auth")).Body, "the server's own page");
}

// A host name in a message is cut as any text quoted from outside: a 100 KB host gives a short
// line.
TEST(HttpClient, AHugeHostNameIsCutInMessages) {
    const std::string Host(100'000, 'a');
    TCountingHook Hook;
    THttpClient Client(Hook);
    Client.Limits.Connect = 2s;
    const std::string Cut = std::string(32, 'a') + "...";
    const std::string Direct = Fetch(Client, "http://" + Host + "/game.sgf").Error;
    EXPECT_TRUE(Direct.starts_with("Cannot connect to " + Cut + ":80")) << Direct.substr(0, 200);
    EXPECT_LT(Direct.size(), 400u);
    testing::TRefusingPort Closed;
    Client.Proxy = {Host, Closed.Port};
    const std::string ViaProxy = Fetch(Client, "http://127.0.0.1/game.sgf").Error;
    EXPECT_TRUE(ViaProxy.starts_with("Cannot connect to the proxy " + Cut + ":" +
                                     std::to_string(Closed.Port)))
        << ViaProxy.substr(0, 200);
    EXPECT_LT(ViaProxy.size(), 400u);
}

}  // namespace
}  // namespace xvexo
