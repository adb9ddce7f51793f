#include "landing/CardDecks.h"
#include "landing/Landing.h"
#include "landing/SquareRules.h"

namespace zelvanta {
namespace {

// A card move is a jump: no walk, no passing bonus of the walk, and the
// destination's own rule does not run.
void JumpTo(GameState& s, GameEffects& fx, int p, int square) {
  fx.PlaceToken(p, square);
  RecordPosition(s, p, square);
}

// A forward jump that passes the start pays the start bonus with the card.
int32_t AdvanceTo(GameState& s, GameEffects& fx, int p, int from, int square) {
  JumpTo(s, fx, p, square);
  return from > square ? kStartBonus : 0;
}

void HoldInBlackHole(GameState& s, GameEffects& fx, int p) {
  fx.PlayCue(Cue::kOops);
  s.blackHoleStay[p] = 1;
  RecordPosition(s, p, kBlackHoleSquare);
}

// Each applies card n of its deck for player p drawn on square sq and returns
// the amount credited to the drawer (negative for a charge).
int32_t ApplyMoonCard(GameState& s, GameEffects& fx, int p, int sq, int n) {
  switch (n) {
    case 1:
      return -28;
    case 2:
      return 40;
    case 3:
      return 10;
    case 4:
      return -48;
    case 5:
      return 70;
    case 6:
      return 80;
    case 7:
      return 60;
    case 8:
      JumpTo(s, fx, p, sq + 3);
      if (sq + 3 == kBlackHoleSquare) {
        HoldInBlackHole(s, fx, p);
      } else if (sq + 3 == kGoToStartSquare) {
        fx.PlayCue(Cue::kHooray);
        JumpTo(s, fx, p, kStartSquare);
      }
      return 80;
    case 9:
      fx.PlayCue(Cue::kBowling);
      return -40;
    case 10: {
      // Only players still in the game pay; a bankrupt player has nothing left.
      int32_t collected = 0;
      for (int q = 1; q <= s.playerCount; ++q) {
        if (q == p || s.bankrupt[q]) continue;
        Charge(s, q, 20);
        collected += 20;
      }
      return collected;
    }
    case 11:
      return -80;
    case 12:
      return -52;
    case 13:
      s.rentTicket[p] = true;
      return 0;
    default:
      return 0;
  }
}

int32_t ApplyEarthCard(GameState& s, GameEffects& fx, Random& random, int p, int sq, int n) {
  switch (n) {
    case 1:
      s.escapeTicket[p] = true;
      return 0;
    case 2:
      return AdvanceTo(s, fx, p, sq, kGalaxyShipSquare);
    case 3:
      return 80;
    case 4:
      return AdvanceTo(s, fx, p, sq, kVenusShipSquare);
    case 5:
      if (sq - 3 == kBlackHoleSquare) {
        fx.PlaceToken(p, kBlackHoleSquare);
        HoldInBlackHole(s, fx, p);
        return 0;
      }
      if (sq - 3 == kGoToStartSquare) {
        fx.PlaceToken(p, kGoToStartSquare);
        fx.PlayCue(Cue::kHooray);
        JumpTo(s, fx, p, kStartSquare);
        return kStartBonus;
      }
      JumpTo(s, fx, p, sq - 3);
      return 0;
    case 6:
      return AdvanceTo(s, fx, p, sq, kMarsSquare);
    case 7:
      JumpTo(s, fx, p, kPlutoSquare);
      return 0;
    case 8:
      return AdvanceTo(s, fx, p, sq, random.Between(kVegaSquare, kAltairSquare));
    case 9: {
      int32_t buildings = 0;
      for (int i = 1; i <= kSquares; ++i) {
        if (s.owner[i] == p) buildings += s.buildings[i];
      }
      return 10 * buildings;
    }
    case 10:
      JumpTo(s, fx, p, kGeminiSquare);
      return 0;
    case 11:
      return 60;
    case 12:
      return AdvanceTo(s, fx, p, sq, kPiscesSquare);
    case 13:
      return AdvanceTo(s, fx, p, sq, kJupiterShipSquare);
    default:
      return 0;
  }
}

}  // namespace

Task<void> ResolveCard(GameState& s, GameEffects& fx, Random& random, LandingSheet& sheet, int p, int sq, int) {
  const Deck deck = DeckOfSquare(sq);
  const int n = co_await fx.PickCard(deck);
  const int32_t amount = deck == kMoonDeck ? ApplyMoonCard(s, fx, p, sq, n) : ApplyEarthCard(s, fx, random, p, sq, n);
  WriteLines(sheet, LandingNote::kCard, amount, s.cash[p] + amount, n);
  SetAnswerButtons(sheet, 1);
  Credit(s, p, amount);
  fx.Record(events::Card, p, deck, n, sq, amount, s.position[p]);
}

}  // namespace zelvanta
