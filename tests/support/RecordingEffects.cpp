#include "support/RecordingEffects.h"

#include <algorithm>

namespace zelvanta::testing {

void RecordingEffects::PlayCue(Cue cue, CueStep step) {
  log.push_back("wave:" + std::string(CueWord(cue)) + ":" + std::to_string(static_cast<int>(step)));
}
void RecordingEffects::Wait(int ms) { log.push_back("wait:" + std::to_string(ms)); }
void RecordingEffects::WaitSteps(int steps) { Wait(steps * stepDelay); }
void RecordingEffects::ShowNotice(const std::string& text, const std::string& caption, int steps) {
  log.push_back("notice:" + text + "|" + caption + "|" + std::to_string(steps * stepDelay));
}
bool RecordingEffects::Confirm(const std::string& text, const std::string& caption) {
  log.push_back("ask:" + text + "|" + caption);
  if (okAnswers.empty()) return true;
  const bool answer = okAnswers.front();
  okAnswers.pop_front();
  return answer;
}
bool RecordingEffects::BuyerAccepts(int buyer, int seller, int square, int32_t price) {
  log.push_back("buyer:" + std::to_string(buyer) + "|" + std::to_string(seller) + "|" + std::to_string(square) + "|" +
                std::to_string(price));
  if (buyerAnswers.empty()) return false;
  const bool answer = buyerAnswers.front();
  buyerAnswers.pop_front();
  return answer;
}
void RecordingEffects::Warn(const std::string& text) { log.push_back("warn:" + text); }
void RecordingEffects::ShowGoodNews(const std::string& text, const std::string& caption, int steps) {
  log.push_back("goodnews:" + text + "|" + caption + "|" + std::to_string(steps * stepDelay));
}
void RecordingEffects::Congratulate(const std::string& text) { log.push_back("congratulate:" + text); }
void RecordingEffects::SetStatus(const std::string& text) { log.push_back("status:" + text); }
void RecordingEffects::ShowRollResult(int p, int die1, int die2) {
  log.push_back("roll:" + std::to_string(p) + ":" + std::to_string(die1) + "+" + std::to_string(die2));
}
void RecordingEffects::PlaceToken(int p, int square) {
  log.push_back("place:" + std::to_string(p) + ":" + std::to_string(square));
}
void RecordingEffects::ShowWalkStep(int p, int square, int frame) {
  log.push_back("step:" + std::to_string(p) + ":" + std::to_string(square) + ":" + std::to_string(frame));
}
void RecordingEffects::EndWalk() { log.push_back("endwalk"); }
void RecordingEffects::ShowPlayer(int p) { log.push_back("showplayer:" + std::to_string(p)); }
void RecordingEffects::ShowBoardMarks() { log.push_back("boardmarks"); }
void RecordingEffects::ShowRanking() { log.push_back("ranking"); }
void RecordingEffects::ShowPlayerToMove(int p) {
  currentOrderButton = p;
  log.push_back("order:" + std::to_string(p));
}
void RecordingEffects::SetHeartbeat(bool on) {
  heartbeat = on;
  log.push_back(on ? "heartbeat:on" : "heartbeat:off");
}
void RecordingEffects::ShowDiceReady() { log.push_back("dicebutton"); }
void RecordingEffects::ShowGameOver() { log.push_back("gameover"); }
bool RecordingEffects::IsPaused() { return paused; }
void RecordingEffects::AnswerLanding(LandingSheet& sheet) {
  log.push_back("landing:" + std::to_string(sheet.square));
  if (onLandingDialog) onLandingDialog(sheet);
}
bool RecordingEffects::UseEscapeTicket(int p) {
  log.push_back("escape:" + std::to_string(p));
  if (okAnswers.empty()) return true;
  const bool answer = okAnswers.front();
  okAnswers.pop_front();
  return answer;
}

int RecordingEffects::PickCard(Deck deck) {
  log.push_back("pick:" + std::to_string(deck));
  if (cards.empty()) return 1;
  const int card = cards.front();
  cards.pop_front();
  return card;
}
void RecordingEffects::RaiseCash(int seller) {
  log.push_back("sale:" + std::to_string(seller));
  if (onSaleDialog) onSaleDialog(seller);
}
void RecordingEffects::StartRoll() {
  log.push_back("roll");
  if (onRollDice) onRollDice();
}

std::vector<std::string> RecordingEffects::Lines(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& line : log) {
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

std::vector<std::string> RecordingEffects::Cues() const {
  std::vector<std::string> out;
  for (const std::string& line : Lines("wave:")) {
    const std::string rest = line.substr(5);
    out.push_back(rest.substr(0, rest.rfind(':')));
  }
  return out;
}

bool RecordingEffects::Contains(const std::string& line) const {
  return std::find(log.begin(), log.end(), line) != log.end();
}

}  // namespace zelvanta::testing
