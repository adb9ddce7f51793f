#pragma once

#include <cstdint>
#include <string>

#include "effects/GameHost.h"
#include "landing/LandingSheet.h"
#include "model/GameState.h"
#include "platform/Random.h"

namespace zelvanta {

// The rules of the squares, run by ResolveLanding for player p on square sq
// with the square's owner (0 for the bank). Each fills the money lines and
// the message of the sheet and sets its answer buttons.
void ResolveStart(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
void ResolveFee(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
void ResolveSpaceStation(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
void ResolveGoToStart(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
void ResolveBlackHole(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
void ResolveSpaceship(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
void ResolveStar(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);
void ResolveCard(GameState& s, GameHost& fx, Random& random, LandingSheet& sheet, int p, int sq, int owner);
void ResolveLand(GameState& s, GameDisplay& fx, LandingSheet& sheet, int p, int sq, int owner);

// The four lines a rule writes: the label, the amount, the cash that would
// remain, and the message.
void WriteLines(LandingSheet& sheet, const std::string& label, const std::string& amount, int32_t remainder,
                const std::string& message);

// A computer keeps a reserve: it is offered no purchase or building while its
// cash is 100 or less.
bool KeepsReserve(const GameState& s, int p);

// A payment as the amount line shows it: "-80 만원".
std::string PaymentText(int32_t amount);

}  // namespace zelvanta
