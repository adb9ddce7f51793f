#pragma once

#include <string>

#include "model/GameState.h"
#include "platform/Random.h"

namespace zelvanta {

constexpr int kCardsPerDeck = 13;

// Deck drawn on a card square: the Moon deck on the Moon squares, the Earth
// deck on the Earth squares.
Deck DeckOfSquare(int square);

// The card a pick turns up, whoever picks: any of the deck's cards, each as
// likely. The program draws afresh from the clock; a seeded game replays.
int DrawCard(Random& random);

// Text of card 1..13 of a deck, as the landing dialog and
// the card pictures show it; empty for a card that does not exist.
std::string CardText(Deck deck, int card);

// Title line of the card picker for a deck.
std::string DeckTitle(Deck deck);

}  // namespace zelvanta
