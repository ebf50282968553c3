#include "web_translator.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "display/view_options.h"

namespace xvexo::web {

std::string_view LanguageOfTag(std::string_view Tag) {
    const size_t End = Tag.find_first_of("-_");
    const std::string_view Primary = Tag.substr(0, End);
    for (const TLanguage& L : kLanguages) {
        const bool Same = std::equal(
            Primary.begin(), Primary.end(), L.Code.begin(), L.Code.end(), [](char A, char B) {
                return std::tolower(static_cast<unsigned char>(A)) == static_cast<unsigned char>(B);
            });
        if (Same) return L.Code;
    }
    return kDefaultLanguage;
}

void TTableTranslator::SetLanguage(std::string_view NewCode) {
    Code = LanguageOfTag(NewCode);
    Rows = {};
    for (const TTranslationTable& Table : TranslationTables()) {
        if (Table.Code == Code) Rows = Table.Rows;
    }
}

std::optional<std::string_view> TTableTranslator::Find(std::string_view Context,
                                                       std::string_view Source) const {
    const auto Key = [](const TTranslation& T) { return std::tie(T.Context, T.Source); };
    const TTranslation Wanted{Context, Source, {}};
    const auto It = std::lower_bound(
        Rows.begin(), Rows.end(), Wanted,
        [&Key](const TTranslation& A, const TTranslation& B) { return Key(A) < Key(B); });
    if (It == Rows.end() || Key(*It) != Key(Wanted)) return std::nullopt;
    return It->Text;
}

std::string TTableTranslator::Translate(std::string_view Context, std::string_view Source) const {
    return std::string(Find(Context, Source).value_or(Source));
}

}  // namespace xvexo::web
