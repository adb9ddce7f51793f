/*
 * Places windows and buttons by halving the leftover space.
 */
#include "ui/Centring.h"

#include <algorithm>

#include "model/Money.h"

namespace zelvanta {

int CentreOn(int mainStart, int mainExtent, int extent) {
  // A window 100 pixels wider than the main one starts 50 further left.
  return std::max(0, HalfEven(mainExtent - extent) + mainStart);
}

int NoticeWidth(int labelWidth) { return labelWidth + 80; }

int NoticeOkLeft(int noticeWidth, int buttonWidth) { return HalfEven(noticeWidth - buttonWidth); }

}  // namespace zelvanta
