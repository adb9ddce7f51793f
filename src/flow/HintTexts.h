#pragma once

#include <string>

#include "flow/StrongSeat.h"
#include "model/GameState.h"

namespace zelvanta {

// The strong computer's judgement in words a screen reader reads: the answer
// it would take, then each answer's estimated chance of winning.
std::string OfferHintText(const Judgement& j);
std::string EscapeHintText(const Judgement& j);
std::string SaleHintText(const Judgement& j);

// "약 62%": a chance in whole percent.
std::string ChanceText(double chance);

}  // namespace zelvanta
