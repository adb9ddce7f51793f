/*
 * Tells which deck a card square draws from, draws a card number and supplies the texts for it.
 * Decks and cards are numbered from 1 while the text table is indexed from 0, so a lookup
 * subtracts one from each.
 */
#include "landing/CardDecks.h"

#include "model/Board.h"

namespace zelvanta {
namespace {

// The order must match the case numbers in ApplyMoonCard and ApplyEarthCard: the first Moon text
// names a fine of 28, and Moon card 1 returns -28.
constexpr const char* kCardTexts[2][kCardsPerDeck] = {
    {
        "무리한 비행으로 궤도이탈. 벌금 28만원",
        "시험비행후 무사 귀환. 축하금 40만원",
        "입고있던 우주복을 팔았다. 10만원 받음",
        "무리한 비행으로 우주선고장. 48만원 지불",
        "우주인의 말을 통역해 주었다. 70만원 받음",
        "UFO를 발견했다. 80만원 받음",
        "아르바이트로 우주선 청소. 60만원 받음",
        "우주여행(한바퀴+3칸 전진). 80만원 받음",
        "비행조정 실수로 UFO와 충돌. 40만원 지불",
        "우주탐사성공. 각 게임자에게 20만원 받음",
        "천체망원경을 구입하였다. 80만원 지불",
        "우주보험에 가입. 보험료 52만원 지불",
        "행운권 - 1번 임대료를 지불하지 않함",
    },
    {
        "야호!!! 블랙홀 탈출카드를 받았다!!!",
        "갤럭시로 전진. 출발통과때 80만원 받음.",
        "우주복권 당첨!!! 80만원 받음",
        "비너스로 전진. 출발통과때 80만원 받음.",
        "비상사태!!! 우주선 사라짐. 3칸 뒤돌아감",
        "화성으로 전진. 출발통과때 80만원 받음.",
        "태양계의 끝으로 간다!!! 명왕성으로 전진",
        "직녀성/견우성 중 한곳으로 전진!!!",
        "건물 보수!!! 호텔1개 40만, 기지1개 10만",
        "별자리 견학!!! 쌍동이자리로 전진",
        "갖고있던 연료비를 팔았다!!! 60만원 받음",
        "물고기자리로... 출발통과때 80만원 받음.",
        "쥬피터로 전진. 출발통과때 80만원 받음.",
    },
};

bool IsCard(Deck deck, int card) {
  return (deck == kMoonDeck || deck == kEarthDeck) && card >= 1 && card <= kCardsPerDeck;
}

}  // namespace

Deck DeckOfSquare(int square) { return Catalogue().kind[square] == kMoon ? kMoonDeck : kEarthDeck; }

int DrawCard(Random& random) {
  random.ReseedFromClock();
  return random.Between(1, kCardsPerDeck);
}

// The check comes before the lookup, so card 0 or 14 gives an empty string instead of reading
// outside the table.
std::string CardText(Deck deck, int card) {
  if (!IsCard(deck, card)) return {};
  return kCardTexts[deck - 1][card - 1];
}

std::string DeckTitle(Deck deck) {
  if (deck == kMoonDeck) return "달에 도착하였습니다... 보너스 하나를 선택하세요!!!";
  return "지구에 도착하였습니다... 보너스 하나를 선택하세요!!!";
}

}  // namespace zelvanta
