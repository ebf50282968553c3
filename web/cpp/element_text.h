#pragma once
// The texts of the element's own controls (captions, tooltips, names read out to assistive
// technology) and messages: the desktop's buttons carry theirs in their pictures, the page's are
// text. Written in the designed Chinese, in the desktop's wording where the desktop has the same
// control, and translated in kElementContext.

#include <span>
#include <string_view>

#include "display/translator.h"

namespace xvexo::web {

inline constexpr std::string_view kElementContext = "XVexoViewElement";

struct TElementText {
    std::string_view Key;  // the name the page's script knows it by
    const char* Source;    // the designed text (UTF-8)
};

// Every text the element's controls show.
std::span<const TElementText> ElementTexts();

// The message for a text that holds no game record, NAME in place of "%1".
inline constexpr const char* kNoGameText =
    XV_TEXT("XVexoViewElement", "%1 中没有棋谱；显示的对局不变");

}  // namespace xvexo::web
