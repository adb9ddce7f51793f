#pragma once

#include <string>

#include "model/GameState.h"
#include "ui/PlayerPanel.h"

namespace zelvanta {

// What a screen reader says for the facts the board shows in pictures.

// "빈 땅", "기지 1개" .. "기지 3개", "호텔".
std::string BuildingsText(int buildings);

// A square as the board shows it: "화성, 60만, 샛별지기 소유, 기지 2개", or
// "화성, 60만, 주인 없음"; a square nobody can own says its name alone. The
// tokens standing on it follow: ", 가람의 말".
std::string SquareDescription(const GameState& s, int square);

// What the square's card says: its name, price, rent table and building
// costs, or the rule of a square nobody can own.
std::string DeedCardText(int square);

// A player panel in one line: "현금/총자산 680/1,200, 위치 12 화성, 권리증서
// 2장, 임대료 지불 행운권"; a bankrupt player's "게임포기!!!".
std::string PlayerSummary(const PlayerPanelTexts& panel);

}  // namespace zelvanta
