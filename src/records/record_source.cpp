#include "records/record_source.h"

#include "records/record_error.h"
#include "records/record_loader.h"
#include "records/text_helpers.h"

namespace xvexo {

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr size_t kMaxAddressInMessage = 1024;

int HexValue(char C) {
    if (IsAsciiDigit(C)) return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

}  // namespace

TLoadResult<std::string> LocalPathOfAddress(std::string_view Address) {
    using TResult = TLoadResult<std::string>;
    const auto Refuse = [Address](std::string_view Why) {
        return TResult::Failure("Cannot open " + AddressForMessage(Address) + ": " +
                                std::string(Why));
    };
    if (Address.empty()) return TResult::Failure("Empty URL");
    if (!StartsWithIgnoringCase(Address, kFileScheme)) {
        // An address of another kind is never taken for a relative path: "ftp://host/x" and
        // "javascript:..." would open files of those names.
        if (const std::string_view Scheme = SchemeOfAddress(Address); !Scheme.empty()) {
            if (EqualsIgnoringCase(Scheme, "file") || IsWebScheme(Scheme)) {
                return Refuse("no \"//\" after the scheme");
            }
            return Refuse("the scheme \"" + CleanForMessage(AsciiLower(std::string(Scheme))) +
                          "\" is not supported");
        }
        if (Address.find('\0') != std::string_view::npos)
            return Refuse("the address holds a NUL byte");
        return TResult::Success(std::string(Address));
    }
    const std::string_view Rest = Address.substr(kFileScheme.size());
    const size_t Slash = Rest.find('/');
    const std::string_view Host = Rest.substr(0, Slash);
    if (!Host.empty() && !EqualsIgnoringCase(Host, "localhost")) return Refuse("not a local file");
    if (Slash == std::string_view::npos) return TResult::Failure("Empty URL");
    const std::string_view Encoded = Rest.substr(Slash);
    std::string Path;
    Path.reserve(Encoded.size());
    for (size_t i = 0; i < Encoded.size(); ++i) {
        if (Encoded[i] == '%' && i + 2 < Encoded.size() && HexValue(Encoded[i + 1]) >= 0 &&
            HexValue(Encoded[i + 2]) >= 0) {
            Path += static_cast<char>(HexValue(Encoded[i + 1]) * 16 + HexValue(Encoded[i + 2]));
            i += 2;
        } else {
            Path += Encoded[i];
        }
    }
    if (Path.find('\0') != std::string::npos) return Refuse("the address holds a NUL byte");
    return TResult::Success(std::move(Path));
}

std::string PercentEncoded(std::string_view Bytes, bool EscapePercent) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string Out;
    Out.reserve(Bytes.size());
    for (const char C : Bytes) {
        const auto B = static_cast<unsigned char>(C);
        if (B <= 0x20 || B >= 0x7F || (EscapePercent && B == '%')) {
            Out += '%';
            Out += kHex[B >> 4];
            Out += kHex[B & 0x0F];
        } else {
            Out += C;
        }
    }
    return Out;
}

std::string_view SchemeOfAddress(std::string_view Address) {
    if (Address.empty() || !IsAsciiLetter(Address[0])) return {};
    for (size_t i = 1; i < Address.size(); ++i) {
        const char C = Address[i];
        if (C == ':') return Address.substr(0, i);
        if (!IsAsciiLetter(C) && !IsAsciiDigit(C) && C != '+' && C != '-' && C != '.') break;
    }
    return {};
}

int32_t FormatOfAddress(std::string_view Address) {
    if (IsNetworkAddress(Address)) return FormatForAddress(Address);
    return FormatForFileName(LocalPathOfAddress(Address).Value);
}

bool IsWebScheme(std::string_view Scheme) {
    return EqualsIgnoringCase(Scheme, "http") || EqualsIgnoringCase(Scheme, "https");
}

bool IsNetworkAddress(std::string_view Address) {
    const std::string_view Scheme = SchemeOfAddress(Address);
    return IsWebScheme(Scheme) && Address.substr(Scheme.size()).starts_with("://");
}

std::string AddressForMessage(std::string_view Address) {
    return CleanForMessage(Address, kMaxAddressInMessage);
}

}  // namespace xvexo
