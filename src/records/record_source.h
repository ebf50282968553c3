#pragma once
// A record's address: a local path, a file:// address or an http(s) address. What an address
// names on this machine, its scheme, the format it chooses and how it is shown in a message,
// shared by the viewer's getFile, the command-line tool and the web element, so all of them
// read an address alike. The reading itself is the platform's (platform/local_source.h).
//
// Paths are bytes from end to end: a file name that is no valid UTF-8 opens as any other.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/load_result.h"

namespace xvexo {

// The bound of a record read from anywhere: no record is this large, and memory stays safe.
constexpr std::uintmax_t kMaxRecordBytes = std::uintmax_t{64} << 20;

// The limits of reading a pipe, a socket or a device (a regular file has only the size bound).
struct TSourceLimits {
    // The longest time such a source may stay silent before the read fails with "Timed out".
    std::chrono::milliseconds Silence{30'000};
    // The largest record; one byte more fails with "Record too large".
    std::uintmax_t MaxBytes = kMaxRecordBytes;
};

// The scheme Address begins with: a letter, then letters, digits, "+", "-" or ".", up to the
// first ":" ("ftp" of "ftp://host/x", "javascript" of "javascript:..."); empty when it has none.
std::string_view SchemeOfAddress(std::string_view Address);

// The local path of Address (as bytes). A file:// address has an empty host or "localhost" (in any
// case), then its path, with %XX decoded to the byte XX. An address that begins with another scheme
// is no path (a local file of such a name opens as "./NAME"). Anything else is a path as it stands.
// Errors: "Empty URL" (no address, or file:// without a path), "Cannot open ADDRESS: not a local
// file" (another host), "Cannot open ADDRESS: the address holds a NUL byte", "Cannot open
// ADDRESS: the scheme "SCHEME" is not supported" (SCHEME in lower case), "Cannot open ADDRESS:
// no "//" after the scheme" (file:, http: or https: without it).
TLoadResult<std::string> LocalPathOfAddress(std::string_view Address);

// Bytes with every blank, control byte and byte past ASCII as %XX (upper-case hexadecimal
// digits), and "%" itself too when EscapePercent: a path or a target that stays one line of
// printable ASCII, which LocalPathOfAddress decodes back.
std::string PercentEncoded(std::string_view Bytes, bool EscapePercent = false);

// The format an address chooses: for http(s), FormatForAddress; for a local address, the name
// of its decoded path (FormatForFileName), so "SAMPLE%2ENGF" is NGF and the text read is always
// the one the format was chosen for.
int32_t FormatOfAddress(std::string_view Address);

// Whether Scheme (as SchemeOfAddress gives it) is one that is downloaded: "http" or "https", in
// any letter case.
bool IsWebScheme(std::string_view Scheme);

// Whether Address is downloaded rather than read from disk: it begins with "http://" or
// "https://", the scheme in any letter case.
bool IsNetworkAddress(std::string_view Address);

// ADDRESS or PATH as it appears in a message: bytes below 0x20 and 0x7F shown as "?", and cut
// after 1024 bytes with "...", so a hostile address cannot flood a message box or a terminal.
std::string AddressForMessage(std::string_view Address);

}  // namespace xvexo
