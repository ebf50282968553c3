// The print options in the user registry: the version check at start, reading, writing, the
// section name, and a view that stores nothing.

#include "printing/print_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "printing/print_dialog_model.h"
#include "support/memory_registry.h"

namespace xvexo {
namespace {

using testing::TMemoryRegistry;

const std::string kSection = "Software\\KelVexoView\\Print Option Info";
const std::string kVersionKey = "Software\\KelVexoView\\Version Info";

using TValues = std::map<std::string, std::string>;

const TValues kStoredDefaults = {{"tmargin", "500"}, {"lmargin", "400"}, {"gogrid", "185"},
                                 {"splitno", "50"},  {"perpage", "2"},   {"method", "1"}};

// A registry with the version stamp Version and the print option texts Values, its counts of
// changes at zero.
TMemoryRegistry Registry(const std::string& Version, const TValues& Values) {
    TMemoryRegistry R;
    R.WriteString(kVersionKey, "version", Version);
    for (const auto& [Name, Text] : Values)
        R.WriteString(kSection, Name, Text);
    R.Changes = R.Stores = 0;
    return R;
}

// The six stored texts, "-" for a missing value.
TValues Stored(const TMemoryRegistry& R) {
    TValues Out;
    for (const auto& [Name, Text] : kStoredDefaults)
        Out[Name] = R.ReadString(kSection, Name).value_or("-");
    return Out;
}

TEST(PrintSettings, FirstRunWritesTheStampAndTheDefaults) {
    TMemoryRegistry Reg;
    TPrintOptions O{1, 2, 3, 4, 5, 6};
    TKelStatus Status(Reg, O);
    EXPECT_EQ(Reg.ReadString(kVersionKey, "version"), "0408A");
    EXPECT_EQ(Stored(Reg), kStoredDefaults);
    EXPECT_EQ(O, TPrintOptions{});
    // All six are strings holding decimal text.
    EXPECT_EQ(Reg.ValueKind(kSection, "splitno"), TRegValueKind::String);
}

TEST(PrintSettings, AnotherVersionResetsStoredOptions) {
    TMemoryRegistry Reg = Registry("0407", {{"tmargin", "300"}});
    TPrintOptions O;
    TKelStatus Status(Reg, O);
    EXPECT_EQ(O.tmargin, 500);
    EXPECT_EQ(Stored(Reg), kStoredDefaults);
    EXPECT_EQ(Reg.ReadString(kVersionKey, "version"), "0408A");
}

// With the current stamp the values are read as they stand, unchecked; what cannot be read
// takes its default, and nothing is written.
TEST(PrintSettings, CurrentVersionReadsEachValueOrItsDefault) {
    struct TCase {
        const char* Name;    // the value that replaces the default one
        const char* Stored;  // its text; nullptr: no such value
        int32_t TPrintOptions::*Field;
        int32_t Expected;
        bool AsDword = false;  // stored as a DWORD of that number instead of a text
    };
    const TCase Cases[] = {
        {"gogrid", "abc", &TPrintOptions::gogrid, 185},
        {"gogrid", "120", &TPrintOptions::gogrid, 120},
        {"perpage", nullptr, &TPrintOptions::perpage, 2},
        {"perpage", "7", &TPrintOptions::perpage, 7},
        {"method", "-3", &TPrintOptions::method, -3},
        {"splitno", " 40", &TPrintOptions::splitno, 50},
        {"splitno", "99999999999", &TPrintOptions::splitno, 50},
        {"lmargin", "300", &TPrintOptions::lmargin, 400, true},
        {"TMARGIN", "250", &TPrintOptions::tmargin, 250},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Name) + " " + (C.Stored ? C.Stored : "(none)"));
        TMemoryRegistry Reg = Registry("0408A", kStoredDefaults);
        Reg.DeleteValue(kSection, C.Name);
        if (C.Stored && C.AsDword) {
            Reg.WriteDword(kSection, C.Name, static_cast<uint32_t>(std::stoul(C.Stored)));
        } else if (C.Stored) {
            Reg.WriteString(kSection, C.Name, C.Stored);
        }
        Reg.Changes = Reg.Stores = 0;
        const TMemoryRegistry::TKeys Before = Reg.Keys;
        TPrintOptions O;
        TKelStatus Status(Reg, O);
        EXPECT_EQ(O.*C.Field, C.Expected);
        EXPECT_EQ(Reg.Keys, Before);
        EXPECT_EQ(Reg.Changes, 0);
    }
}

TEST(PrintSettings, MissingSectionReadsDefaultsAndWritesNothing) {
    TMemoryRegistry Reg = Registry("0408A", {});
    TPrintOptions O{1, 2, 3, 4, 5, 6};
    TKelStatus Status(Reg, O);
    EXPECT_EQ(O, TPrintOptions{});
    EXPECT_EQ(Reg.Changes, 0);
}

TEST(PrintSettings, WritingStoresDecimalTextOfEveryField) {
    TMemoryRegistry Reg = Registry("0408A", kStoredDefaults);
    TPrintOptions O;
    TKelStatus Status(Reg, O);
    O = {-7, 0, 2147483647, 1, -1, 4};
    Status.SyncSection("Print Option Info", kSyncWrite, false);
    EXPECT_EQ(Stored(Reg), (TValues{{"tmargin", "-7"},
                                    {"lmargin", "0"},
                                    {"gogrid", "2147483647"},
                                    {"splitno", "1"},
                                    {"perpage", "-1"},
                                    {"method", "4"}}));
    EXPECT_EQ(Reg.Stores, 1);  // the six values as one store
    // Reset first restores the defaults, which are then written.
    Status.SyncPrintOptions(kSyncWrite, true);
    EXPECT_EQ(Stored(Reg), kStoredDefaults);
    EXPECT_EQ(O, TPrintOptions{});
}

TEST(PrintSettings, SectionNameMustMatchExactly) {
    TMemoryRegistry Reg = Registry("0408A", kStoredDefaults);
    TPrintOptions O;
    TKelStatus Status(Reg, O);
    O.tmargin = 222;
    for (const char* Name : {"print option info", "PRINT OPTION INFO", "Print Option Info ", ""}) {
        Status.SyncSection(Name, kSyncWrite, true);
        Status.SyncSection(Name, kSyncRead, false);
    }
    EXPECT_EQ(Stored(Reg), kStoredDefaults);
    EXPECT_EQ(Reg.Changes, 0);
    EXPECT_EQ(O.tmargin, 222);
}

// A view that drops changes: the version check loads what it would load and stores nothing,
// so xvexo print reads the options without writing them.
TEST(PrintSettings, AReadOnlyViewLoadsAsTheVersionCheckWouldAndWritesNothing) {
    struct TCase {
        std::optional<std::string> Version;  // nullopt: an empty registry
        TValues Values;
        TPrintOptions Loaded;
    };
    const TCase Cases[] = {
        {std::nullopt, {}, {}},
        {"0407", {{"tmargin", "300"}}, {}},
        {"0408A",
         {{"tmargin", "300"}, {"gogrid", "abc"}, {"method", "3"}},
         {300, 400, 185, 50, 2, 3}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Version.value_or("(empty)"));
        TMemoryRegistry Reg = C.Version ? Registry(*C.Version, C.Values) : TMemoryRegistry();
        const TMemoryRegistry::TKeys Before = Reg.Keys;
        TReadOnlyRegistry View(Reg);
        TPrintOptions O{1, 2, 3, 4, 5, 6};
        TKelStatus Status(View, O);
        EXPECT_EQ(O, C.Loaded);
        TOwnkFormModel Dialog(Status);
        Dialog.FormCreate();
        Dialog.SetGameInfo(10, {});
        Dialog.FormShow(4800, 6600);
        Dialog.edTMar.Text = "250";
        Dialog.OkBtnClick();
        EXPECT_EQ(Dialog.ModalResult, TModalResult::Ok);
        EXPECT_EQ(Reg.Keys, Before);
        EXPECT_EQ(Reg.Changes, 0);
    }
}

}  // namespace
}  // namespace xvexo
