#pragma once

#include <cstdint>

#include "effects/GameHost.h"
#include "effects/Task.h"
#include "landing/LandingSheet.h"
#include "model/GameState.h"
#include "platform/Random.h"

namespace zelvanta {

// The rules of the squares, run by ResolveLanding for player p on square sq
// with the square's owner (0 for the bank). Each writes its note and amounts
// on the sheet and sets its answer buttons.
void ResolveStart(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
void ResolveFee(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
void ResolveSpaceStation(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
void ResolveGoToStart(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
Task<void> ResolveBlackHole(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
void ResolveSpaceship(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
void ResolveStar(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
Task<void> ResolveCard(GameState& s, GameEffects& fx, Random& random, LandingSheet& sheet, int p, int sq, int owner);
void ResolveLand(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);

// What a rule writes: its note, the amount, the cash that would remain and
// the note's detail (see LandingNote).
void WriteLines(LandingSheet& sheet, LandingNote note, int32_t amount, int32_t remainder, int32_t detail = 0);

// A computer keeps a reserve: it is offered no purchase or building while its
// cash is 100 or less.
bool KeepsReserve(const GameState& s, int p);

}  // namespace zelvanta
