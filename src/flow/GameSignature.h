#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "effects/Seat.h"
#include "flow/HeadlessGame.h"
#include "flow/Lookahead.h"
#include "flow/ScriptedPerson.h"

namespace zelvanta {

// One number standing for how the game is played: a fixed set of seeded games
// is played through the real rules, and every resolved roll's positions,
// cash, owners and buildings, and each game's end, go into the hash. First
// come the games of computers (two and three players, with and without the
// monopoly rule), then games with people in them: scripted people
// (ScriptedPerson) who decline offers, keep the escape ticket, pick cards,
// sell deeds to other players at their own price and give up, beside the
// rules' computer and, in some, the strong computer on a small budget. A
// change that alters play changes it; a refactor or a speed-up must not.
uint64_t GameSignature();
// The games of computers alone, hashed as GameSignature begins.
uint64_t ComputersSignature();

// How far the strong computer looks ahead in the games with people: little,
// so the signature stays quick.
inline constexpr LookaheadBudget kSignatureLookahead{8, 24};

using ScriptedPeople = std::array<ScriptedPerson, kMaxPlayers + 1>;

// Plays the signature's games with people, each checked after every step,
// `strong` answering for the strong computer: `begun` is called with each
// game before it is played, `ended` once it stops, with the scripted people
// of its seats.
void PlayGamesWithPeople(
    Seat& strong, const std::function<void(HeadlessGame&)>& begun,
    const std::function<void(const HeadlessGame&, const HeadlessResult&, const ScriptedPeople&)>& ended);

}  // namespace zelvanta
