#pragma once
// How a load or a fetch of a record ended: the one result type from the source to the host.
// Reading an address, fetching its bytes (a file, a pipe, a download), reading the record,
// showing it in the viewer, and the hosts that open records (the control library, the viewer's
// window, xvexo, the web element) all report through it, so a failure's message passes unchanged
// from where it is made to where the user sees it.

#include <string>
#include <utility>
#include <variant>

namespace xvexo {

enum class TLoadStatus {
    Done,       // the step did its work: the path found, the bytes read, the record shown
    NoGame,     // the text was read but holds no game record; the game shown stays
    Failed,     // Error says why
    Cancelled,  // the host gave up waiting for the source (another load, a closed window)
};

// The outcome of a step, and what it gives: the bytes of a source, the path of an address, the
// encoding of a record's text (also when its load failed, since the message may quote the
// text); nothing (std::monostate) for a load that shows the record.
template <typename T = std::monostate>
struct TLoadResult {
    TLoadStatus Status = TLoadStatus::Done;
    std::string Error;  // why, when Failed or Cancelled ("Cancelled"); empty otherwise
    T Value{};

    bool Ok() const { return Status == TLoadStatus::Done; }
    bool Failed() const {
        return Status == TLoadStatus::Failed || Status == TLoadStatus::Cancelled;
    }
    bool HoldsNoGame() const { return Status == TLoadStatus::NoGame; }
    bool Cancelled() const { return Status == TLoadStatus::Cancelled; }

    // A step that gave Value.
    static TLoadResult Success(T Value) { return {TLoadStatus::Done, {}, std::move(Value)}; }
    // A step that failed with Message (or was cancelled: Why Cancelled).
    static TLoadResult Failure(std::string Message, TLoadStatus Why = TLoadStatus::Failed) {
        return {Why, std::move(Message), T{}};
    }
    // The outcome of another step passed on as it is, without its value.
    template <typename U>
    static TLoadResult From(const TLoadResult<U>& Other) {
        return {Other.Status, Other.Error, T{}};
    }
};

}  // namespace xvexo
