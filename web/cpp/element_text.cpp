#include "element_text.h"

#include <array>

namespace xvexo::web {

namespace {

constexpr std::array<TElementText, 29> kTexts = {{
    // The captions of the form's text buttons and of the comment box, and the message box's.
    {"comment", XV_TEXT("XVexoViewElement", "解说")},
    {"trial", XV_TEXT("XVexoViewElement", "试下")},
    {"trialEnd", XV_TEXT("XVexoViewElement", "结束试下")},
    {"numbers", XV_TEXT("XVexoViewElement", "显示手数")},
    {"numbersEnd", XV_TEXT("XVexoViewElement", "隐藏手数")},
    {"auto", XV_TEXT("XVexoViewElement", "自动")},
    {"autoEnd", XV_TEXT("XVexoViewElement", "停止")},
    {"goTo", XV_TEXT("XVexoViewElement", "跳至")},
    {"ok", XV_TEXT("XVexoViewElement", "确定")},
    // What each control does (its tooltip; the page adds the key).
    {"trialTip", XV_TEXT("XVexoViewElement", "试下：在棋盘上摆自己的着法，结束后棋谱不变")},
    {"trialEndTip", XV_TEXT("XVexoViewElement", "结束试下，回到棋谱")},
    {"numbersTip", XV_TEXT("XVexoViewElement", "显示手数：在每个棋子上显示手数")},
    {"numbersEndTip", XV_TEXT("XVexoViewElement", "隐藏棋子上的手数")},
    {"autoTip", XV_TEXT("XVexoViewElement", "自动：每隔右边的秒数自动下一手")},
    {"autoEndTip", XV_TEXT("XVexoViewElement", "停止自动播放")},
    {"goToTip", XV_TEXT("XVexoViewElement", "跳至右边输入的手数")},
    {"moveBoxTip", XV_TEXT("XVexoViewElement", "要跳至的手数（回车跳至）")},
    {"secondsTip", XV_TEXT("XVexoViewElement", "自动播放每手的秒数")},
    {"toStart", XV_TEXT("XVexoViewElement", "回到开局")},
    {"backFive", XV_TEXT("XVexoViewElement", "后退五手")},
    {"backOne", XV_TEXT("XVexoViewElement", "后退一手")},
    {"forwardOne", XV_TEXT("XVexoViewElement", "前进一手")},
    {"forwardFive", XV_TEXT("XVexoViewElement", "前进五手")},
    {"toEnd", XV_TEXT("XVexoViewElement", "到终局")},
    // The reference dialog's.
    {"closeTip", XV_TEXT("XVexoViewElement", "关闭参考图窗口")},
    {"studyTip", XV_TEXT("XVexoViewElement", "研讨：在图上摆自己的着法，结束后恢复原图")},
    {"passTip", XV_TEXT("XVexoViewElement", "研讨中弃一手")},
    {"markTip", XV_TEXT("XVexoViewElement", "勾选后点击棋盘放置字母")},
    {"lettersTip", XV_TEXT("XVexoViewElement", "下一个字母")},
}};

}  // namespace

std::span<const TElementText> ElementTexts() {
    return kTexts;
}

}  // namespace xvexo::web
