#pragma once

namespace zelvanta {

// The arithmetic of the main window's CenterLeft and CenterTop: the left or
// top coordinate that centres a window of `extent` pixels over the main
// window's outer frame starting at `mainStart` with `mainExtent` pixels. Exact
// halves go to the even neighbour; nothing is placed above or left of the
// screen, and nothing limits the right or bottom edge. (Spelt apart from the
// window's own operations so that those can call them.)
int CentreOn(int mainStart, int mainExtent, int extent);
inline int CentreLeft(int mainLeft, int mainWidth, int width) { return CentreOn(mainLeft, mainWidth, width); }
inline int CentreTop(int mainTop, int mainHeight, int height) { return CentreOn(mainTop, mainHeight, height); }

// The notice window follows its one-line text: 80 pixels wider than the
// label, with its OK button centred.
constexpr int kNoticeOkWidth = 77;
int NoticeWidth(int labelWidth);
int NoticeOkLeft(int noticeWidth, int buttonWidth = kNoticeOkWidth);

}  // namespace zelvanta
