// The proxy lookup on the user's Internet settings in the registry, and its stand-in from the
// environment.

#include "records/proxy_lookup.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/record_error.h"
#include "support/memory_registry.h"

namespace xvexo {
namespace {

using testing::TMemoryRegistry;

using TEnv = std::map<std::string, std::string>;

// The key as a user's exported settings name it, in another letter case than the lookup's.
constexpr std::string_view kKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

// A value under the Internet settings key: a string, or a DWORD.
struct TSetting {
    std::string Name;
    TRegValueKind Kind = TRegValueKind::String;
    std::string Text;
    uint32_t Dword = 0;
};
using TSettings = std::vector<TSetting>;

TSetting Text(std::string Name, std::string Value) {
    return {std::move(Name), TRegValueKind::String, std::move(Value)};
}
TSetting Dword(std::string Name, uint32_t Value) {
    return {std::move(Name), TRegValueKind::Dword, "", Value};
}

// The settings as a registry export shows them, for the failure messages.
std::string Shown(const TSettings& Settings) {
    std::string Out;
    for (const TSetting& S : Settings) {
        Out += "\"" + S.Name + "\"=" +
               (S.Kind == TRegValueKind::Dword ? "dword:" + std::to_string(S.Dword)
                                               : "\"" + S.Text + "\"") +
               " ";
    }
    return Out;
}

// The result of one lookup on a registry with Settings under the Internet settings key (no key
// at all when Settings is nullopt): the setting after it, or the error's message.
struct TLookup {
    TProxySetting Proxy;
    std::string Error;
};

TLookup Lookup(const std::optional<TSettings>& Settings, const TEnv& Env = {},
               TProxySetting Before = {}) {
    TMemoryRegistry Reg;
    if (Settings) {
        Reg.CreateKey(kKey);
        for (const TSetting& S : *Settings) {
            if (S.Kind == TRegValueKind::Dword) {
                Reg.WriteDword(kKey, S.Name, S.Dword);
            } else {
                Reg.WriteString(kKey, S.Name, S.Text);
            }
        }
    }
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

TSettings Enabled(const std::string& Server) {
    return {Dword("ProxyEnable", 1), Text("ProxyServer", Server)};
}

TEST(ProxyLookup, ReadsBothFormsOfTheServerText) {
    const struct {
        TSettings Values;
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
        {{Text("ProxyEnable", "1"), Text("ProxyServer", "proxy.example:3128")}, {}},
        {{Dword("ProxyEnable", 0), Text("ProxyServer", "proxy.example:3128")}, {}},
        {{Dword("ProxyEnable", 2), Text("ProxyServer", "proxy.example:3128")}, {}},
        {{Dword("ProxyEnable", 1)}, {}},
        {Enabled(""), {}},
        {{Dword("ProxyEnable", 1), Dword("ProxyServer", 1)}, {}},
    };
    for (const auto& C : Cases) {
        const TLookup L = Lookup(C.Values);
        EXPECT_EQ(L.Error, "") << Shown(C.Values);
        EXPECT_EQ(L.Proxy, C.Proxy) << Shown(C.Values);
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
    for (const TSettings& Values :
         {TSettings{}, Enabled("https=s:443"),
          TSettings{Dword("ProxyEnable", 0), Text("ProxyServer", "x:1")}}) {
        EXPECT_EQ(Lookup(Values, {}, Earlier).Proxy, Earlier) << Shown(Values);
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
    EXPECT_EQ(Lookup(TSettings{Dword("ProxyEnable", 0)}, {{"http_proxy", "cache.example:1"}}).Proxy,
              TProxySetting{});
}

}  // namespace
}  // namespace xvexo
