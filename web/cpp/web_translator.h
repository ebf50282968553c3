#pragma once
// The interface's language in the web element. The page names it with a BCP 47 tag; the core's
// texts and the element's own are translated by a table generated at build time from the
// desktop's translation files (web/tools/translation_table.py), so both front ends show the
// same words. The designed Chinese needs no table.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "display/translator.h"

namespace xvexo::web {

// One translated text: Context and Source as marked in the code, Text in the table's language.
struct TTranslation {
    std::string_view Context;
    std::string_view Source;
    std::string_view Text;
};

// The translations of one language (a code of kLanguages), sorted by Context, then Source, as
// bytes.
struct TTranslationTable {
    std::string_view Code;
    std::span<const TTranslation> Rows;
};

// Every table the build generated; defined in the generated file.
std::span<const TTranslationTable> TranslationTables();

// The code of kLanguages ("zh", "en", "ko", "ja") a BCP 47 tag asks for by its primary subtag,
// in any case ("en-GB" and "EN" give "en", "zh-Hant" gives "zh"); an empty or unknown tag gets
// the designed Chinese.
std::string_view LanguageOfTag(std::string_view Tag);

// The texts of one language from its table: a text it does not hold stays as designed.
class TTableTranslator final : public TTranslator {
  public:
    // From now on the texts of Code (a code of LanguageOfTag); "zh", or a code without a
    // table, gives the designed texts.
    void SetLanguage(std::string_view Code);
    std::string_view Language() const { return Code; }

    std::string Translate(std::string_view Context, std::string_view Source) const override;
    // The table's translation of Source in Context; nullopt when it holds none.
    std::optional<std::string_view> Find(std::string_view Context, std::string_view Source) const;

  private:
    std::string_view Code = "zh";
    std::span<const TTranslation> Rows;
};

}  // namespace xvexo::web
