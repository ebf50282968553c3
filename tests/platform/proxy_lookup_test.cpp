// The proxy lookup on the user's Internet settings, read from a registry file as Windows would
// export them, and its stand-in from the environment.

#include "records/proxy_lookup.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/reg_file_registry.h"
#include "records/record_error.h"
#include "support/temp_folder.h"

namespace xvexo {
namespace {

using testing::TTempFolder;
using testing::WriteBytes;

using TEnv = std::map<std::string, std::string>;

constexpr char kHeader[] =
    "Windows Registry Editor Version 5.00\r\n\r\n"
    "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings]\r\n";

// The result of one lookup on a registry file with Values under the Internet settings key (no
// key at all when Values is nullopt): the setting after it, or the error's message.
struct TLookup {
    TProxySetting Proxy;
    std::string Error;
};

TLookup Lookup(const std::optional<std::string>& Values, const TEnv& Env = {},
               TProxySetting Before = {}) {
    TTempFolder Dir;
    WriteBytes(Dir / "user.reg", Values ? kHeader + *Values : "");
    const TRegFileRegistry Reg(Dir / "user.reg");
    TLookup Result{std::move(Before), ""};
    try {
        LookupProxy(Reg, Result.Proxy, [&](const char* Name) -> const char* {
            auto It = Env.find(Name);
            return It == Env.end() ? nullptr : It->second.c_str();
        });
    } catch (const TRecordError& E) {
        Result.Error = E.what();
    }
    return Result;
}

std::string Enabled(const std::string& Server) {
    return "\"ProxyEnable\"=dword:00000001\r\n\"ProxyServer\"=\"" + Server + "\"\r\n";
}

TEST(ProxyLookup, ReadsBothFormsOfTheServerText) {
    const struct {
        std::string Values;
        TProxySetting Proxy;
    } Cases[] = {
        {Enabled("proxy.example:3128"), {"proxy.example", 3128}},
        {Enabled("http=proxy.example:80;https=secure.example:443;ftp=f.example:21"),
         {"proxy.example", 80}},
        {Enabled("https=secure.example:443;http=proxy.example:80;ftp=f.example:21"),
         {"proxy.example", 80}},
        {Enabled("https=secure.example:443; http=proxy.example:8080"), {"proxy.example", 8080}},
        // No entry for http, the proxy not enabled as a DWORD 1, no server text: no proxy.
        {Enabled("https=secure.example:443;ftp=f.example:21"), {}},
        {"\"ProxyEnable\"=\"1\"\r\n\"ProxyServer\"=\"proxy.example:3128\"\r\n", {}},
        {"\"ProxyEnable\"=dword:00000000\r\n\"ProxyServer\"=\"proxy.example:3128\"\r\n", {}},
        {"\"ProxyEnable\"=dword:00000002\r\n\"ProxyServer\"=\"proxy.example:3128\"\r\n", {}},
        {"\"ProxyEnable\"=dword:00000001\r\n", {}},
        {Enabled(""), {}},
        {"\"ProxyEnable\"=dword:00000001\r\n\"ProxyServer\"=dword:00000001\r\n", {}},
    };
    for (const auto& C : Cases) {
        const TLookup L = Lookup(C.Values);
        EXPECT_EQ(L.Error, "") << C.Values;
        EXPECT_EQ(L.Proxy, C.Proxy) << C.Values;
    }
}

// The message names the setting the port came from, so the user knows what to mend.
TEST(ProxyLookup, APortThatIsNotDecimalFailsAndChangesNothing) {
    const struct {
        std::string Server;
        std::string Text;
    } Cases[] = {
        {"proxy.example", "\"proxy.example\""},
        {"proxy.example:", "\"\""},
        {"proxy.example:80x", "\"80x\""},
        {"http=proxy.example;https=secure.example:443", "\"proxy.example\""},
        {"http=proxy.example:;ftp=f:21", "\"\""},
        // A port that would put control bytes or a page of text into the message.
        {"p:\x1b[31m" + std::string(40, '9'), "\"?[31m999999999999999999999999999...\""},
    };
    const TProxySetting Earlier{"earlier.example", 8000};
    for (const auto& C : Cases) {
        const TLookup L = Lookup(Enabled(C.Server), {}, Earlier);
        EXPECT_EQ(L.Error, C.Text +
                               " is not a decimal number (the proxy port of ProxyServer in "
                               "the Internet settings)")
            << C.Server;
        EXPECT_EQ(L.Proxy, Earlier) << C.Server;
    }
}

TEST(ProxyLookup, AProxyOnceFoundStaysWhenALaterLookupFindsNone) {
    const TProxySetting Earlier{"earlier.example", 8000};
    for (const std::string& Values :
         {std::string(), Enabled("https=s:443"),
          std::string("\"ProxyEnable\"=dword:00000000\r\n\"ProxyServer\"=\"x:1\"\r\n")}) {
        EXPECT_EQ(Lookup(Values, {}, Earlier).Proxy, Earlier) << Values;
    }
    EXPECT_EQ(Lookup(std::nullopt, {}, Earlier).Proxy, Earlier);
    EXPECT_EQ(Lookup(Enabled("later.example:81"), {}, Earlier).Proxy,
              (TProxySetting{"later.example", 81}));
}

TEST(ProxyLookup, TheEnvironmentStandsInWhenTheRegistryHasNoInternetSettings) {
    const struct {
        TEnv Env;
        TProxySetting Proxy;
        std::string Error;
    } Cases[] = {
        {{{"http_proxy", "cache.example:3128"}}, {"cache.example", 3128}, ""},
        {{{"HTTP_PROXY", "http://cache.example:8080/"}}, {"cache.example", 8080}, ""},
        {{{"http_proxy", "HTTP://user:secret@cache.example:8081/path"}},
         {"cache.example", 8081},
         ""},
        {{{"http_proxy", "http://cache.example"}}, {"cache.example", 80}, ""},
        {{{"http_proxy", "[::1]:3128"}}, {"[::1]", 3128}, ""},
        {{{"http_proxy", "lower.example:1"}, {"HTTP_PROXY", "upper.example:2"}},
         {"lower.example", 1},
         ""},
        {{{"http_proxy", ""}, {"HTTP_PROXY", "upper.example:2"}}, {"upper.example", 2}, ""},
        {{{"http_proxy", "socks5://cache.example:1080"}}, {}, ""},
        {{{"https_proxy", "cache.example:3128"}}, {}, ""},
        {{{"http_proxy", "cache.example:port"}},
         {},
         "\"port\" is not a decimal number (the proxy port of http_proxy)"},
        {{{"HTTP_PROXY", "cache.example:port"}},
         {},
         "\"port\" is not a decimal number (the proxy port of HTTP_PROXY)"},
        {{}, {}, ""},
    };
    for (const auto& C : Cases) {
        const TLookup L = Lookup(std::nullopt, C.Env);
        const std::string Shown = C.Env.empty() ? "(none)" : C.Env.begin()->second;
        EXPECT_EQ(L.Error, C.Error) << Shown;
        EXPECT_EQ(L.Proxy, C.Proxy) << Shown;
    }
    // The key is there, without a proxy: the environment is not read.
    EXPECT_EQ(
        Lookup("\"ProxyEnable\"=dword:00000000\r\n", {{"http_proxy", "cache.example:1"}}).Proxy,
        TProxySetting{});
}

}  // namespace
}  // namespace xvexo
