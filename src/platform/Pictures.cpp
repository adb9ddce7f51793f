/*
 * Builds picture paths by joining fixed folder and file-name patterns with the caller's numbers or
 * words; nothing here checks ranges or whether the file exists, so a bad argument yields a path
 * all the same.
 */
#include "platform/Pictures.h"

#include "model/Money.h"

namespace zelvanta::pictures {

std::string TwiceSize(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  const size_t at = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path.size() : dot;
  return path.substr(0, at) + "@2x" + path.substr(at);
}

std::string DeedCard(int square) { return "image/star/Star_" + TwoDigits(square) + ".JPG"; }

std::string BuildingCard(int count) { return "image/star/Stat_" + TwoDigits(count) + ".JPG"; }

// Squares up to 10 take Left, 21 to 30 Right, and the rest Top, so 35 gives the same file as 15.
// The zero before n is literal, so n must be a single digit.
std::string BoardBuilding(int square, int n) {
  // The bottom row borrows the top row's lying pictures.
  const char* side = square <= 10 ? "Left" : (square >= 21 && square <= 30 ? "Right" : "Top");
  return std::string("image/star/Stat_") + side + "_0" + std::to_string(n) + ".jpg";
}

std::string BonusCard(Deck deck, int card) {
  return std::string("image/moon/") + (deck == kMoonDeck ? "Moon_" : "Earth_") + std::to_string(card) + ".JPG";
}

std::string Token(int player) { return "image/ui/token" + std::to_string(player) + ".png"; }
std::string PlayerPanel(int player) { return "image/ui/panel" + std::to_string(player) + ".jpg"; }
std::string SellButton(int player) { return "image/ui/sell" + std::to_string(player) + ".png"; }
std::string MoverFrame(int frame) { return "image/ui/mover" + std::to_string(frame) + ".png"; }
std::string AnswerButton(const std::string& colour, const std::string& kind) {
  return "image/ui/answer_" + kind + "_" + colour + ".png";
}
std::string Note(int value) {
  return value == 0 ? "image/ui/note_empty.png" : "image/ui/note_" + std::to_string(value) + ".png";
}
std::string TallNote(int value) { return "image/ui/note_tall_" + std::to_string(value) + ".png"; }

}  // namespace zelvanta::pictures
