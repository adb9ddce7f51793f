#pragma once

#include <string>

namespace zelvanta {

constexpr int kMoonDeck = 1;
constexpr int kEarthDeck = 2;
constexpr int kCardsPerDeck = 13;

// Deck drawn on a card square: the Moon deck on 8, 18 and 28, the Earth deck
// on 14, 24 and 34.
int DeckOfSquare(int square);

// Text of card 1..13 of deck 1 (Moon) or 2 (Earth), as the landing dialog and
// the card pictures show it; empty for a card that does not exist.
std::string CardText(int deck, int card);

// Title line of the card picker for a deck.
std::string DeckTitle(int deck);

// File of a card's picture inside image/moon: "Moon_7.JPG", "Earth_13.JPG".
std::string CardPictureFile(int deck, int card);

}  // namespace zelvanta
