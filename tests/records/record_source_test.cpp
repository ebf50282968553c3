// A record's address: what a local path or a file:// address names, its scheme, and the format
// it chooses.

#include "records/record_source.h"

#include <gtest/gtest.h>

#include <string>

#include "records/game_record.h"

namespace xvexo {
namespace {

TEST(RecordSource, AddressesAndTheirLocalPaths) {
    const struct {
        std::string Address;
        std::string Path;
        std::string Error;
    } Cases[] = {
        {"/tmp/a b.txt", "/tmp/a b.txt", ""},
        {"relative/game.NGF", "relative/game.NGF", ""},
        {"file:///tmp/game.txt", "/tmp/game.txt", ""},
        {"file://localhost/tmp/game.txt", "/tmp/game.txt", ""},
        {"FILE://LocalHost/tmp/game.txt", "/tmp/game.txt", ""},
        {"file:///tmp/a%20b%E4%ff.txt", "/tmp/a b\xE4\xFF.txt", ""},
        {"file:///tmp/100%", "/tmp/100%", ""},
        {"file:///tmp/%zz%4", "/tmp/%zz%4", ""},
        // Another host is no local file: never a path relative to the current folder.
        {"file://samples/sample.tag.txt", "",
         "Cannot open file://samples/sample.tag.txt: not a local file"},
        {"file://127.0.0.1/tmp/x", "", "Cannot open file://127.0.0.1/tmp/x: not a local file"},
        {"file://localhost.example/x", "",
         "Cannot open file://localhost.example/x: not a local file"},
        // A NUL would cut the path the system sees.
        {"file:///tmp/SAMPLE.NGF%00.txt", "",
         "Cannot open file:///tmp/SAMPLE.NGF%00.txt: the address holds a NUL byte"},
        {std::string("/tmp/a\0b", 8), "", "Cannot open /tmp/a?b: the address holds a NUL byte"},
        {"", "", "Empty URL"},
        {"file://", "", "Empty URL"},
        {"file://localhost", "", "Empty URL"},
        // Control bytes of an address never reach a message.
        {"file://\x1b[2J/x", "", "Cannot open file://?[2J/x: not a local file"},
        // An address of a scheme not read here is refused as such, never opened as a relative
        // path; a colon after a "/" or a leading digit makes no scheme.
        {"ftp://example.org/game.sgf", "",
         "Cannot open ftp://example.org/game.sgf: the scheme \"ftp\" is not supported"},
        {"javascript:alert(1)", "",
         "Cannot open javascript:alert(1): the scheme \"javascript\" is not supported"},
        {"data:text/plain,(;GM[1])", "",
         "Cannot open data:text/plain,(;GM[1]): the scheme \"data\" is not supported"},
        {"SVN+SSH://host/x", "",
         "Cannot open SVN+SSH://host/x: the scheme \"svn+ssh\" is not supported"},
        {std::string(100, 'a') + ":x", "",
         "Cannot open " + std::string(100, 'a') + ":x: the scheme \"" + std::string(32, 'a') +
             "...\" is not supported"},
        {"file:/tmp/game.txt", "", "Cannot open file:/tmp/game.txt: no \"//\" after the scheme"},
        {"HTTP:game.txt", "", "Cannot open HTTP:game.txt: no \"//\" after the scheme"},
        {"./ftp:game.txt", "./ftp:game.txt", ""},
        {"games/a:b.txt", "games/a:b.txt", ""},
        {"2024:final.sgf", "2024:final.sgf", ""},
    };
    for (const auto& C : Cases) {
        const TLoadResult<std::string> L = LocalPathOfAddress(C.Address);
        EXPECT_EQ(L.Value, C.Path) << C.Address;
        EXPECT_EQ(L.Error, C.Error) << C.Address;
        EXPECT_EQ(L.Ok(), C.Error.empty()) << C.Address;
    }
    EXPECT_EQ(AddressForMessage(std::string(2000, 'a')), std::string(1024, 'a') + "...");
}

// What PercentEncoded writes, LocalPathOfAddress reads back byte for byte: a stored address of
// any file name opens that file.
TEST(RecordSource, PercentEncodedPathsDecodeToTheirBytes) {
    const std::string Paths[] = {"/tmp/a b.txt", "/tmp/100%25 sure %", "/tmp/\x01\x7F\xB6\xFF.NGF",
                                 "/tmp/\xE6\xA3\x8B.sgf"};
    for (const std::string& Path : Paths) {
        const std::string Encoded = PercentEncoded(Path, true);
        EXPECT_EQ(Encoded.find_first_of(" \x01\x7F\xB6\xFF\xE6"), std::string::npos) << Encoded;
        EXPECT_EQ(LocalPathOfAddress("file://" + Encoded).Value, Path) << Encoded;
    }
    // Without EscapePercent a "%" stays as it is: a request target keeps its own escapes.
    EXPECT_EQ(PercentEncoded("/a b/%41?x=\t"), "/a%20b/%41?x=%09");
}

TEST(RecordSource, TheFormatFollowsTheDecodedPath) {
    const struct {
        const char* Address;
        int32_t Format;
    } Cases[] = {
        {"/x/SAMPLE.NGF", kFormatNgf},
        {"file:///x/SAMPLE%2ENGF", kFormatNgf},
        {"file:///x/SAMPLE.NGF%20", kFormatTag},
        {"file:///x/SAMPLE.NGF%00.txt", kFormatTag},  // refused when read
        {"http://host/game.NGF", kFormatNgf},
        {"http://host/game.NGF%20", kFormatTag},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(FormatOfAddress(C.Address), C.Format) << C.Address;
}

}  // namespace
}  // namespace xvexo
