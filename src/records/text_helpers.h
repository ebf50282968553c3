#pragma once
// Small helpers on the bytes of a text, in one place for every layer: which bytes are blanks,
// ASCII letters and digits, ASCII letter case, comparing and trimming. A byte past ASCII is never
// a letter or a blank here, whatever the locale, so records, settings and addresses read the
// same on every machine.

#include <cstdint>
#include <string>
#include <string_view>

namespace xvexo {

// A blank: space, tab, CR, LF, vertical tab or form feed (what isspace takes in the "C" locale).
constexpr bool IsBlank(char C) {
    return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\v' || C == '\f';
}
// A control byte: below 0x20, or DEL (0x7F).
constexpr bool IsControlByte(char C) {
    return static_cast<unsigned char>(C) < 0x20 || C == 0x7F;
}
constexpr bool HasControlByte(std::string_view Text) {
    for (const char C : Text) {
        if (IsControlByte(C)) return true;
    }
    return false;
}
constexpr bool IsAsciiDigit(char C) {
    return C >= '0' && C <= '9';
}
constexpr bool IsAsciiUpper(char C) {
    return C >= 'A' && C <= 'Z';
}
constexpr bool IsAsciiLower(char C) {
    return C >= 'a' && C <= 'z';
}
constexpr bool IsAsciiLetter(char C) {
    return IsAsciiUpper(C) || IsAsciiLower(C);
}

// C with an ASCII letter put in upper (lower) case; any other byte as it is.
constexpr char AsciiUpper(char C) {
    return IsAsciiLower(C) ? static_cast<char>(C - 'a' + 'A') : C;
}
constexpr char AsciiLower(char C) {
    return IsAsciiUpper(C) ? static_cast<char>(C - 'A' + 'a') : C;
}
// Text with its ASCII letters in upper (lower) case.
inline std::string AsciiUpper(std::string Text) {
    for (char& C : Text)
        C = AsciiUpper(C);
    return Text;
}
inline std::string AsciiLower(std::string Text) {
    for (char& C : Text)
        C = AsciiLower(C);
    return Text;
}

// Whether A and B are the same text, ASCII letter case aside ("HTTP" is "http").
constexpr bool EqualsIgnoringCase(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (size_t i = 0; i < A.size(); ++i) {
        if (AsciiLower(A[i]) != AsciiLower(B[i])) return false;
    }
    return true;
}
// Whether Text begins with Prefix, ASCII letter case aside.
constexpr bool StartsWithIgnoringCase(std::string_view Text, std::string_view Prefix) {
    return Text.size() >= Prefix.size() &&
           EqualsIgnoringCase(Text.substr(0, Prefix.size()), Prefix);
}

// Text without the blanks at either end.
constexpr std::string_view TrimBlanks(std::string_view Text) {
    while (!Text.empty() && IsBlank(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsBlank(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

// Appends the UTF-8 bytes of the character Code (at most U+10FFFF) to Out.
inline void AppendUtf8(std::string& Out, uint32_t Code) {
    if (Code < 0x80) {
        Out += static_cast<char>(Code);
    } else if (Code < 0x800) {
        Out += static_cast<char>(0xC0 | (Code >> 6));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        Out += static_cast<char>(0xE0 | (Code >> 12));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (Code >> 18));
        Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
}

}  // namespace xvexo
