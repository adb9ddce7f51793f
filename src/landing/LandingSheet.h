#pragma once

#include <cstdint>

namespace zelvanta {

// What a square's rule wrote on the sheet; each names the label and message
// the landing dialog shows (landing/LandingTexts.cpp).
enum class LandingNote : int32_t {
  kNone,
  // A land.
  kLandOffer,
  kLandReserve,
  kBuildingNeedsMonopoly,
  kBuildingReserve,
  kBaseOffer,  // detail: the number of bases once built
  kHotelOffer,
  kBuildingsFull,
  kRent,                    // detail: the buildings on the land
  kRentByTicket,            // detail: the buildings on the land
  kRentFreeOwnerInStation,  // a land or a spaceship
  // A card square: detail is the card drawn.
  kCard,
  // The squares of their own.
  kStart,
  kFee,
  kSpaceStation,
  kGoToStart,
  kBlackHole,
  // A spaceship.
  kShipReserve,
  kShipOffer,
  kOwnShip,
  kShipRent,
  // A star.
  kStarReserve,
  kStarOffer,
  kOwnStar,
  kStarRentFreeOwnerInStation,
  kStarPairRent,
  kStarRent,
};

// Everything the landing dialog shows after a move, filled by ResolveLanding
// and the square rules as numbers; DescribeLanding makes the texts when a
// dialog shows them. The dialog only displays it and forwards the answer.
struct LandingSheet {
  // Header, as things stood when the token stopped.
  int player = 0;
  int square = 0;
  int die1 = 0;
  int die2 = 0;
  int doublesInARow = 0;
  int from = 0;  // the square the move started from
  int to = 0;
  int owner = 0;  // of the square, 0 for the bank
  bool monopoly = false;
  int32_t cash = 0;
  int cardSquare = 0;     // Star_<nn>.JPG shown in imgStar
  int buildingCount = 0;  // Stat_<nn>.JPG shown in imgStat

  // What the square's rule wrote.
  LandingNote note = LandingNote::kNone;
  int32_t amount = 0;     // the amount line's figure
  int32_t remainder = 0;  // the cash that would remain
  int32_t detail = 0;     // see LandingNote
  int answerMode = 1;     // 2: Yes and No, otherwise Next alone

  // The offer the Yes button accepts; kept from one landing to the next like
  // the dialog's own field, and meaningful only while Yes is shown.
  int32_t offerKind = 0;
  int32_t pendingRent = 0;

  bool HasOffer() const { return answerMode == 2; }
};

}  // namespace zelvanta
