/*
 * Puts a judgement into Korean sentences. Offers and escape tickets share the yes-or-no wording,
 * where value 1 is yes and 0 is no; for sales the value is a square. A judgement without choices
 * gets a fixed sentence.
 */
#include "flow/HintTexts.h"

#include <algorithm>
#include <cmath>

#include "model/Board.h"

namespace zelvanta {
namespace {

// The chance of the answer with `value`, or 0 when it was not judged.
double ChanceOf(const Judgement& j, int32_t value) {
  for (const Choice& c : j.choices) {
    if (c.value == value) return c.chance;
  }
  return 0.0;
}

std::string YesNoHint(const Judgement& j, const std::string& yesWords, const std::string& noWords,
                      const std::string& takesYes, const std::string& takesNo) {
  if (j.choices.empty()) return "힌트가 없습니다.";
  // An answer that was not judged reads as 0 percent.
  return "고수라면 " + (j.BestValue() == 1 ? takesYes : takesNo) + ". " + yesWords + " 이길 확률 " +
         ChanceText(ChanceOf(j, 1)) + ", " + noWords + " " + ChanceText(ChanceOf(j, 0)) + "입니다.";
}

}  // namespace

std::string ChanceText(double chance) {
  // Rounds to the nearest whole percent, halves upward: 0.625 becomes 63. The clamp holds 1.2 at
  // 100.
  return "약 " + std::to_string(static_cast<int>(std::lround(std::clamp(chance, 0.0, 1.0) * 100))) + "%";
}

std::string OfferHintText(const Judgement& j) {
  return YesNoHint(j, "예를 고르면", "아니오를 고르면", "'예'를 고릅니다", "'아니오'를 고릅니다");
}

std::string EscapeHintText(const Judgement& j) {
  return YesNoHint(j, "지금 쓰면", "아껴 두면", "행운권을 지금 씁니다", "행운권을 아껴 둡니다");
}

std::string SaleHintText(const Judgement& j) {
  if (j.choices.empty()) return "팔 수 있는 권리증서가 없습니다.";
  std::vector<Choice> byChance = j.choices;
  // Stable, so deeds with equal chances keep the judgement's order.
  std::stable_sort(byChance.begin(), byChance.end(),
                   [](const Choice& a, const Choice& b) { return a.chance > b.chance; });
  // Anything that is not a square falls back to entry 0, which keeps the index in range.
  const auto name = [](int32_t square) { return Catalogue().squareName[IsSquare(square) ? square : 0]; };
  std::string text = "고수라면 " + name(j.BestValue()) + "을(를) 은행에 팝니다. 팔았을 때 이길 확률: ";
  for (size_t i = 0; i < byChance.size(); ++i) {
    text += (i > 0 ? ", " : "") + name(byChance[i].value) + " " + ChanceText(byChance[i].chance);
  }
  return text + ".";
}

}  // namespace zelvanta
