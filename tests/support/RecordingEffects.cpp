/*
 * Stands in for the game's screen, sound and dialogs by writing calls to a log as text, in the
 * order they arrive. Questions are answered from queues that a test fills beforehand, with a fixed
 * answer once a queue is empty. Landings, sales and rolls are passed to callbacks when the test
 * has set them. Lines, Cues and Contains then read the log back, so the wording of the entries is
 * a format that tests depend on.
 */
#include "support/RecordingEffects.h"

#include <algorithm>

namespace zelvanta::testing {

// Cues takes this entry apart again, so the word must stay between "wave:" and the last colon.
void RecordingEffects::PlayCue(Cue cue, CueStep step) {
  log.push_back("wave:" + std::string(CueWord(cue)) + ":" + std::to_string(static_cast<int>(step)));
}
Later<void> RecordingEffects::Wait(int ms) {
  log.push_back("wait:" + std::to_string(ms));
  // The wait is logged whether or not it is held. With holdWaits off, nothing is kept for the test
  // to finish.
  if (!holdWaits) return {};
  heldWaits.emplace_back();
  // Taken from the element stored in heldWaits, so the test keeps the other end and decides when
  // the wait is over.
  return heldWaits.back().later();
}
// Goes through Wait, so it can be held too and is logged in milliseconds: 3 steps at a stepDelay
// of 50 give "wait:150".
Later<void> RecordingEffects::WaitSteps(int steps) { return Wait(steps * stepDelay); }
// Logs the duration as steps times stepDelay but does not call Wait, so holdWaits does not hold a
// notice and no "wait:" entry appears.
Later<void> RecordingEffects::ShowNotice(std::string_view text, std::string_view caption, int steps) {
  log.push_back(std::string("notice:").append(text) + "|" + std::string(caption) + "|" +
                std::to_string(steps * stepDelay));
  return {};
}
// Shares okAnswers with UseEscapeTicket, so a test must queue answers in the order in which both
// kinds of question will come. With none left, the answer is yes.
Later<bool> RecordingEffects::Confirm(std::string_view text, std::string_view caption) {
  log.push_back(std::string("ask:").append(text) + "|" + std::string(caption));
  if (okAnswers.empty()) return true;
  const bool answer = okAnswers.front();
  okAnswers.pop_front();
  return answer;
}
Later<bool> RecordingEffects::BuyerAccepts(int buyer, int seller, int square, int32_t price) {
  log.push_back("buyer:" + std::to_string(buyer) + "|" + std::to_string(seller) + "|" + std::to_string(square) + "|" +
                std::to_string(price));
  // The default is no, the reverse of Confirm, so a sale to another player goes through only when
  // a test has queued a yes.
  if (buyerAnswers.empty()) return false;
  const bool answer = buyerAnswers.front();
  buyerAnswers.pop_front();
  return answer;
}
Later<void> RecordingEffects::Warn(std::string_view text) {
  log.push_back(std::string("warn:").append(text));
  return {};
}
Later<void> RecordingEffects::ShowGoodNews(std::string_view text, std::string_view caption, int steps) {
  log.push_back(std::string("goodnews:").append(text) + "|" + std::string(caption) + "|" +
                std::to_string(steps * stepDelay));
  return {};
}
Later<void> RecordingEffects::Congratulate(std::string_view text) {
  log.push_back(std::string("congratulate:").append(text));
  return {};
}
void RecordingEffects::SetStatus(std::string_view text) { log.push_back(std::string("status:").append(text)); }
void RecordingEffects::ShowRollResult(int p, int die1, int die2) {
  // Player 2 rolling 3 and 4 gives "roll:2:3+4". StartRoll logs a bare "roll", so the prefix
  // "roll:" picks out results alone.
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
  // Kept beside the log so that a test can ask for the latest value without searching the entries.
  currentOrderButton = p;
  log.push_back("order:" + std::to_string(p));
}
void RecordingEffects::SetHeartbeat(bool on) {
  heartbeat = on;
  log.push_back(on ? "heartbeat:on" : "heartbeat:off");
}
void RecordingEffects::ShowDiceReady() { log.push_back("dicebutton"); }
void RecordingEffects::ShowGameOver() { log.push_back("gameover"); }
// Leaves no entry, so asking repeatedly does not fill the log.
bool RecordingEffects::IsPaused() { return paused; }
Later<void> RecordingEffects::AnswerLanding(LandingSheet& sheet) {
  log.push_back("landing:" + std::to_string(sheet.square));
  // The callback gets the sheet itself and can fill in the player's choices. Without a callback
  // the sheet goes back unchanged.
  if (onLandingDialog) onLandingDialog(sheet);
  return {};
}
Later<bool> RecordingEffects::UseEscapeTicket(int p) {
  log.push_back("escape:" + std::to_string(p));
  if (okAnswers.empty()) return true;
  const bool answer = okAnswers.front();
  okAnswers.pop_front();
  return answer;
}

Later<int> RecordingEffects::PickCard(Deck deck) {
  log.push_back("pick:" + std::to_string(deck));
  // Card 1 is drawn once the queue is empty. The queue serves every deck, so cards must be queued
  // in drawing order.
  if (cards.empty()) return 1;
  const int card = cards.front();
  cards.pop_front();
  return card;
}
Later<void> RecordingEffects::RaiseCash(int seller) {
  log.push_back("sale:" + std::to_string(seller));
  if (onSaleDialog) onSaleDialog(seller);
  return {};
}
void RecordingEffects::StartRoll() {
  log.push_back("roll");
  // Without a callback the request is only logged, and no roll follows from here.
  if (onRollDice) onRollDice();
}

std::vector<std::string> RecordingEffects::Lines(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& line : log) {
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test. An empty prefix returns the whole log.
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

// Drops the step number, so "wave:x:1" gives "x", and a cue played in two steps is listed twice.
// Cutting at the last colon keeps a word that itself contains one.
std::vector<std::string> RecordingEffects::Cues() const {
  std::vector<std::string> out;
  for (const std::string& line : Lines("wave:")) {
    const std::string rest = line.substr(5);
    out.push_back(rest.substr(0, rest.rfind(':')));
  }
  return out;
}

// Matches a whole entry, not a part of one; Lines is the way to search by beginning.
bool RecordingEffects::Contains(const std::string& line) const {
  return std::find(log.begin(), log.end(), line) != log.end();
}

}  // namespace zelvanta::testing
