#pragma once

#include <string>
#include <utility>
#include <vector>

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

// A roll once both dice have stopped: "주사위 3과 5, 합 8", a double
// "주사위 4와 4, 합 8, 더블".
std::string RollSpoken(int die1, int die2);

// A dialog's message followed by its money lines, each label with its
// amount ("현재금액 680 만원"): "...할까요? 현재금액 680 만원, 구매금액 24 만원".
// A line without an amount is left out.
std::string MessageWithAmounts(const std::string& message,
                               const std::vector<std::pair<std::string, std::string>>& lines);

}  // namespace zelvanta
