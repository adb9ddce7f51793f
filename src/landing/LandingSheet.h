#pragma once

#include <cstdint>
#include <string>

namespace zelvanta {

// Everything the landing dialog shows after a move, filled by ResolveLanding
// and the square rules. The dialog only displays it and forwards the answer.
struct LandingSheet {
  // Header.
  int player = 0;
  int square = 0;
  int die1 = 0;
  int die2 = 0;
  std::string playerName;    // panPName
  std::string countLine;     // panCount
  std::string doubleLine;    // panDouble
  std::string moveLine;      // panMove
  std::string ownerLine;     // panOName
  std::string monopolyMark;  // panFOwner
  std::string cashText;      // panPrice_H
  int cardSquare = 0;        // Star_<nn>.JPG shown in imgStar
  int buildingCount = 0;     // Stat_<nn>.JPG shown in imgStat

  // What the square's rule wrote.
  std::string amountLabel;    // panPrice_2
  std::string amountText;     // panPrice_B
  std::string remainderText;  // panPrice_R
  std::string message;        // lblMass1
  int answerMode = 1;         // 2: Yes and No, otherwise Next alone

  // The offer the Yes button accepts; kept from one landing to the next like
  // the dialog's own field, and meaningful only while Yes is shown.
  int32_t offerKind = 0;
  int32_t pendingRent = 0;

  bool HasOffer() const { return answerMode == 2; }
};

}  // namespace zelvanta
