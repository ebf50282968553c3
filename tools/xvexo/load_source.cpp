#include "load_source.h"

#include "platform/local_source.h"
#include "records/record_source.h"
#ifdef XVEXO_HAVE_HTTP
#include "platform/record_fetch.h"
#endif

namespace xvexo::cli {

TLoadResult<std::string> ReadSourceBytes(const std::string& Source) {
#ifdef XVEXO_HAVE_HTTP
    TNoWaitHook Hook;
    TProxySetting Proxy;
    return FetchRecord(Source, Hook, Proxy);
#else
    return ReadRecordSource(Source);
#endif
}

int32_t FormatOfSource(const std::string& Source, std::optional<int> Forced) {
    if (Forced) return *Forced;
    return FormatOfAddress(Source);
}

TLoadedSource LoadSource(const std::string& Source, std::optional<int> Forced) {
    TLoadedSource L;
    L.Record = std::make_unique<TGameRecord>();
    L.Board = std::make_unique<TGoBoard>();
    const int32_t Format = FormatOfSource(Source, Forced);
    L.Record->FormatMode = Format;

    TLoadResult<std::string> Body = ReadSourceBytes(Source);
    if (!Body.Ok()) {
        L.Result = TLoadResult<TTextEncoding>::From(Body);
        return L;
    }
    // A forced format reads the text as it says; else the text may be standard SGF.
    L.Result = LoadRecordText(*L.Record, std::move(Body.Value), Format, Forced.has_value());
    // A text with no game in it is a failed load, never an empty record that looks fine.
    if (L.Result.HoldsNoGame()) {
        L.Result.Status = TLoadStatus::Failed;
        L.Result.Error = NoGameMessage(Source);
    }
    if (L.Result.Ok()) L.Handicap = ReplayRecord(*L.Record, *L.Board);
    return L;
}

}  // namespace xvexo::cli
