#pragma once

#include <string>
#include <vector>

#include "model/GameState.h"

namespace zelvanta {

// Owner mark of player p on the board: "①", "②", "③"; empty for the bank.
std::string OwnerMark(int p);

// One line of a player's deed list: "02|수성(Mercury) " and, with buildings,
// " ☞ 기지2개" or " ☞ 호텔".
std::string DeedListLine(const GameState& s, int square);

// Name of the square player p stands on; in the black hole with the rolls
// spent there: "블랙홀[1]".
std::string PositionName(const GameState& s, int p);

// Everything a player panel shows in text.
struct PlayerPanelTexts {
  bool bankrupt = false;
  std::string name;                    // panName
  std::string money;                   // panMoney: "cash/total", or "게임포기!!!"
  std::string positionNumber;          // panW_Num
  std::string positionName;            // panW_Name
  bool luckyTicket = false;            // first check box
  bool escapeTicket = false;           // second check box
  std::vector<std::string> deedLines;  // lstOwner, in square order
  // Mark after the name on the btnP_Order caption of a bankrupt player:
  // "[파산]". Empty otherwise: the caption is then left as the new game set it.
  std::string orderMark;
};

// Panel texts of player p; a bankrupt player's panel is emptied.
PlayerPanelTexts PanelTexts(const GameState& s, int p);

}  // namespace zelvanta
