#pragma once

#include <string>

#include "landing/LandingSheet.h"
#include "model/GameState.h"

namespace zelvanta {

// The texts of the landing dialog, made from a filled sheet only when a
// dialog shows them.
struct LandingTexts {
  // Header.
  std::string playerName;    // panPName
  std::string countLine;     // panCount
  std::string doubleLine;    // panDouble
  std::string moveLine;      // panMove
  std::string ownerLine;     // panOName
  std::string monopolyMark;  // panFOwner
  std::string cashText;      // panPrice_H
  // What the square's rule wrote.
  std::string amountLabel;    // panPrice_2
  std::string amountText;     // panPrice_B
  std::string remainderText;  // panPrice_R
  std::string message;        // lblMass1
};

// The names come from the state; everything else was written on the sheet.
LandingTexts DescribeLanding(const GameState& s, const LandingSheet& sheet);

}  // namespace zelvanta
