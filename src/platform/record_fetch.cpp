#include "platform/record_fetch.h"

#include <exception>
#include <utility>

#include "platform/local_source.h"
#include "platform/reg_file_registry.h"

namespace xvexo {

namespace {

// The host's hook as a download sees it, watched for the host asking it to give up: the
// download then ends as cancelled, not as failed.
class TWatchedHook final : public TWaitHook {
  public:
    explicit TWatchedHook(TWaitHook& Host) : Host(Host) {}
    std::chrono::milliseconds Interval() const override { return Host.Interval(); }
    bool GaveUp = false;

  protected:
    bool DoPump() override {
        const bool GoOn = Host.Pump();
        GaveUp = GaveUp || !GoOn;
        return GoOn;
    }

  private:
    TWaitHook& Host;
};

}  // namespace

TLoadResult<std::string> FetchRecord(const std::string& Address, TWaitHook& Hook,
                                     TProxySetting& Proxy, const TFetchSettings& Settings) {
    // A local file needs no proxy: a broken proxy setting never keeps one from opening.
    if (!IsNetworkAddress(Address)) return ReadRecordSource(Address, Hook, Settings.Local);
    TWatchedHook Watched(Hook);
    try {
        LookupProxy(*OpenUserRegistry(Settings.GetEnv), Proxy, Settings.GetEnv);
        // A client for this download alone: a second getFile started from a handler while this
        // one waits gets its own, and the proxy found lives on in Proxy.
        THttpClient Client(Watched);
        Client.Proxy = Proxy;
        Client.Limits = Settings.Http;
        Client.CaFile = Settings.CaFile;
        Client.Get(Address);
        return TLoadResult<std::string>::Success(std::move(Client.Body));
    } catch (const std::exception& E) {
        return TLoadResult<std::string>::Failure(
            E.what(), Watched.GaveUp ? TLoadStatus::Cancelled : TLoadStatus::Failed);
    }
}

}  // namespace xvexo
