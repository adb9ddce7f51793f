#include "flow/GameRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "flow/ComputerSeat.h"
#include "flow/HeadlessGame.h"
#include "flow/Heartbeat.h"
#include "flow/NewGame.h"
#include "flow/TurnCycle.h"
#include "landing/Landing.h"
#include "landing/LandingSession.h"
#include "model/Money.h"
#include "support/RecordingEffects.h"
#include "trade/SaleSession.h"
#include "ui/Assets.h"

namespace zelvanta {
namespace {

// A table of computers whose dice and cards follow a script, answering the
// landing and the sale the way their dialogs' timers do, and keeping the
// game's record the way the main window does.
class ScriptedTable : public testing::RecordingEffects {
 public:
  explicit ScriptedTable(GameState& s) : s_(s) {
    onLandingDialog = [this](LandingSheet& sheet) {
      LandingSession session(s_, *this, sheet, computer_.AcceptsOffer(s_, OfferOf(sheet)));
      clock_.Reset();
      while (!RunAtOnce(session.OnTimer(clock_)).close) {
      }
      session.Close();
    };
    onSaleDialog = [this](int seller) {
      SaleSession sale(s_, *this);
      sale.AskSeat(seller, computer_.RaisesCash(s_, seller));
      sale.Shown();
      for (int tick = 0; tick < 10 && RunAtOnce(sale.Tick()) != TickOutcome::kClose; ++tick) {
      }
      sale.Closed();
    };
  }
  // The record of the game in s_ from now on.
  void BeginRecord() {
    record.Begin(s_, false);
    KeepRecordIn(&record);
  }

  GameRecord record;

 private:
  GameState& s_;
  LandingDialogClock clock_;
  ComputerSeat computer_;
};

// The totals as the scoreboard shows them, by player.
std::vector<std::string> ScoreboardTotals(GameState s) {
  std::vector<std::string> totals(static_cast<size_t>(s.playerCount + 1));
  for (const RankingRow& row : Ranking(s).rows) totals[static_cast<size_t>(row.player)] = row.totalText;
  return totals;
}

std::vector<std::string> ChartTotals(const FortunePoint& point, int players) {
  std::vector<std::string> totals(static_cast<size_t>(players + 1));
  for (int p = 1; p <= players; ++p) totals[static_cast<size_t>(p)] = Grouped(point.total[p]);
  return totals;
}

// Two computers: 가람 already holds the pair 화성/백조자리 with a hotel on
// 화성, 나래 has only cash. Four turns: a card, a purchase, a double, a hotel
// rent nobody can pay, a sale, a bankruptcy and the winner.
class ScriptedGame : public ::testing::Test {
 protected:
  ScriptedGame() : table(s) {
    NewGameSetup setup;
    setup.players = 2;
    setup.names = {"", "가람", "나래", ""};
    setup.types = {0, kComputer, kComputer, kComputer};
    setup.money = {0, 500, 300, 0};
    SetUpNewGame(s, setup);
    s.owner[12] = s.owner[13] = 1;
    s.buildings[12] = 4;
    table.BeginRecord();
    table.cards = {10};
  }

  void Roll(int die1, int die2) { RunAtOnce(ResolveRoll(s, table, random, sheet, die1, die2)); }

  // Plays the script; the scoreboard's totals are taken after every round.
  std::vector<std::vector<std::string>> Play() {
    std::vector<std::vector<std::string>> rounds{ScoreboardTotals(s)};
    Roll(3, 4);  // 가람 draws the Moon card that collects 20 from every other player
    Roll(2, 3);  // 나래 buys the spaceship
    rounds.push_back(ScoreboardTotals(s));
    Roll(1, 1);
    Roll(2, 3);
    Roll(3, 3);                             // 나래 owes the hotel's rent and rolled a double
    RunAtOnce(PlayComputerTurn(s, table));  // sells the spaceship, still short
    RunAtOnce(PlayComputerTurn(s, table));  // nothing left to sell
    RunAtOnce(AnnounceWinnerIfWon(s, table));
    rounds.push_back(ScoreboardTotals(s));
    return rounds;
  }

  GameState s;
  ScriptedTable table;
  Random random{7};
  LandingSheet sheet;
};

TEST_F(ScriptedGame, RecordTellsTheWholeStory) {
  Play();
  const std::vector<std::string> expected = {
      "── 새 게임 · 가람 724만원, 나래 300만원 ──",
      "[1턴] 가람: 주사위 3 + 4 = 7",
      "[1턴] 가람: 출발(1)에서 달(8)까지 이동",
      "[1턴] 가람: 달 카드 「우주탐사성공. 각 게임자에게 20만원 받음」 +20만원",
      "[2턴] 나래: 주사위 2 + 3 = 5",
      "[2턴] 나래: 출발(1)에서 우주선-머큐리(6)까지 이동",
      "[2턴] 나래: 우주선-머큐리 권리증서를 80만원에 구입",
      "── 1라운드 끝 · 자산: 가람 744만원, 나래 280만원 ──",
      "[3턴] 가람: 주사위 1 + 1 = 2 (더블)",
      "[3턴] 가람: 달(8)에서 북두칠성(10)까지 이동",
      "[3턴] 가람: 북두칠성 권리증서를 52만원에 구입",
      "[3턴] 가람: 주사위 2 + 3 = 5",
      "[3턴] 가람: 북두칠성(10)에서 천칭자리(15)까지 이동",
      "[3턴] 가람: 천칭자리 권리증서를 68만원에 구입",
      "[4턴] 나래: 주사위 3 + 3 = 6 (더블)",
      "[4턴] 나래: 우주선-머큐리(6)에서 화성(12)까지 이동",
      "[4턴] 나래: 가람에게 화성 임대료 364만원 지불",
      "[4턴] 나래: 우주선-머큐리 권리증서를 우주 은행에 80만원에 판매",
      "[4턴] 나래: 파산 (게임 포기)",
      "[4턴] 가람: 게임에서 승리!",
      "── 2라운드(마지막) 끝 · 자산: 가람 1,108만원, 나래 파산 ──",
  };
  std::vector<std::string> lines;
  for (size_t i = 0; i < table.record.size(); ++i) lines.push_back(table.record.Line(i));
  EXPECT_EQ(lines, expected);

  std::string text;
  for (const std::string& line : expected) text += line + "\n";
  EXPECT_EQ(table.record.Text(), text);
}

TEST_F(ScriptedGame, ChartFollowsTheScoreboardRoundByRound) {
  const std::vector<std::vector<std::string>> rounds = Play();
  const Fortune& fortune = table.record.fortune();
  ASSERT_EQ(fortune.points.size(), rounds.size());
  for (size_t r = 0; r < rounds.size(); ++r) {
    EXPECT_EQ(fortune.points[r].round, static_cast<int>(r));
    EXPECT_EQ(ChartTotals(fortune.points[r], 2), rounds[r]) << "round " << r;
  }
  EXPECT_EQ(fortune.bankruptRound[1], 0);
  EXPECT_EQ(fortune.bankruptRound[2], 2);
  EXPECT_EQ(fortune.winner, 1);
}

// The black hole's whole course: three doubles send a computer in, three
// rolls keep it there and the next one lets it out.
TEST(GameRecord, BlackHoleStaysAndEscapes) {
  GameState s;
  ScriptedTable table(s);
  NewGameSetup setup;
  setup.players = 2;
  setup.names = {"", "가람", "나래", ""};
  setup.types = {0, kComputer, kComputer, kComputer};
  setup.money = {0, 680, 680, 0};
  SetUpNewGame(s, setup);
  table.BeginRecord();
  Random random(7);
  LandingSheet sheet;
  const auto roll = [&](int die1, int die2) { RunAtOnce(ResolveRoll(s, table, random, sheet, die1, die2)); };
  roll(1, 1);
  roll(1, 1);
  roll(1, 1);
  for (int stay = 0; stay < 4; ++stay) {
    s.currentPlayer = 1;
    roll(4, 6);
  }

  std::vector<std::string> lines;
  for (size_t i = 0; i < table.record.size(); ++i) {
    const std::string line = table.record.Line(i);
    if (line.find("블랙홀") != std::string::npos) lines.push_back(line);
  }
  const std::vector<std::string> expected = {
      "[1턴] 가람: 더블 연속 3회: 블랙홀로 이동", "[2턴] 가람: 블랙홀에 머묾 (1회째)",
      "[3턴] 가람: 블랙홀에 머묾 (2회째)",        "[4턴] 가람: 블랙홀에 머묾 (3회째)",
      "[5턴] 가람: 3회를 머물고 블랙홀 탈출",     "[5턴] 가람: 블랙홀(31)에서 출발(1)까지 이동",
  };
  EXPECT_EQ(lines, expected);
}

// What a person decides in the dialogs is recorded once, as it was settled:
// rent paid with the lucky ticket or in cash, and a deed sold to another
// player, who pays the catalogue price whatever the seller asked.
TEST(GameRecord, PeoplesAnswersAreRecordedAsSettled) {
  struct Case {
    const char* what;
    bool useTicket;
    const char* rentLine;
  };
  const Case cases[] = {
      {"ticket", true, "[1턴] 가람: 나래에게 화성 임대료 7만원을 행운권으로 지불"},
      {"cash", false, "[1턴] 가람: 나래에게 화성 임대료 7만원 지불"},
  };
  for (const Case& c : cases) {
    GameState s;
    ScriptedTable table(s);
    NewGameSetup setup;
    setup.players = 2;
    setup.names = {"", "가람", "나래", ""};
    setup.types = {0, kHuman, kHuman, kHuman};
    setup.money = {0, 680, 680, 0};
    SetUpNewGame(s, setup);
    s.owner[12] = 2;
    s.owner[9] = 1;
    s.rentTicket[1] = true;
    table.BeginRecord();
    table.onLandingDialog = [&](LandingSheet& sheet) {
      LandingSession session(s, table, sheet);
      if (c.useTicket) {
        RunAtOnce(session.Yes());
      } else {
        session.No();
      }
      session.Close();
    };
    Random random(7);
    LandingSheet sheet;
    RunAtOnce(ResolveRoll(s, table, random, sheet, 5, 6));

    table.okAnswers = {true};
    SaleSession sale(s, table);
    sale.PrepareSale(1);
    sale.ChooseBuyer(2);
    sale.SetPrice(30);
    RunAtOnce(sale.Sell());

    std::vector<std::string> lines;
    for (size_t i = 0; i < table.record.size(); ++i) {
      const std::string line = table.record.Line(i);
      if (line.find("지불") != std::string::npos || line.find("판매") != std::string::npos) lines.push_back(line);
    }
    const std::vector<std::string> expected = {
        c.rentLine, "[2턴] 가람: 금성 권리증서를 나래에게 30만원에 판매 (구매자 지불 48만원)"};
    EXPECT_EQ(lines, expected) << c.what;
  }
}

// Hands the turn on as the runner does, and takes the scoreboard's totals
// whenever a round ends.
class WatchedGame : public HeadlessGame {
 public:
  using HeadlessGame::HeadlessGame;
  std::vector<std::vector<std::string>> rounds;
  void ShowPlayerToMove(int next) override {
    if (next <= state().currentPlayer) rounds.push_back(ScoreboardTotals(state()));
  }
};

// A record kept by the headless runner changes nothing of play, and its
// chart holds the scoreboard's totals at the start, after every round and at
// the end.
TEST(GameRecord, SeededGamesKeepTheirPlayAndTheirChartFollowsTheScoreboard) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    const int players = seed % 2 == 0 ? 2 : 3;
    HeadlessGame plain(seed, players);
    const HeadlessResult unrecorded = plain.Play(20000);

    WatchedGame recorded(seed, players);
    GameRecord record;
    recorded.KeepRecord(record);
    recorded.rounds.push_back(ScoreboardTotals(recorded.state()));
    const HeadlessResult r = recorded.Play(20000);

    ASSERT_EQ(r.turns, unrecorded.turns) << "seed " << seed;
    EXPECT_EQ(r.winner, unrecorded.winner) << "seed " << seed;
    EXPECT_EQ(recorded.state().cash, plain.state().cash) << "seed " << seed;
    EXPECT_EQ(recorded.state().owner, plain.state().owner) << "seed " << seed;

    const Fortune& fortune = record.fortune();
    ASSERT_GE(fortune.points.size(), recorded.rounds.size()) << "seed " << seed;
    for (size_t k = 0; k < recorded.rounds.size(); ++k) {
      EXPECT_EQ(ChartTotals(fortune.points[k], players), recorded.rounds[k]) << "seed " << seed << " round " << k;
    }
    if (r.finished) {
      EXPECT_EQ(ChartTotals(fortune.points.back(), players), ScoreboardTotals(recorded.state())) << "seed " << seed;
      EXPECT_EQ(fortune.winner, r.winner) << "seed " << seed;
    }
  }
}

TEST(GameRecord, RestoredGameStartsAFreshRecordThatSaysSo) {
  HeadlessGame game(3, 3);
  GameRecord record;
  game.KeepRecord(record);
  game.Play(40);
  GameState restored = game.state();
  restored.bankrupt[3] = true;
  record.Begin(restored, true);
  ASSERT_EQ(record.size(), 1u);
  EXPECT_EQ(record.Line(0).rfind("── 저장된 게임을 불러옴 · 컴퓨터1 ", 0), 0u) << record.Line(0);
  EXPECT_NE(record.Line(0).find("컴퓨터3 파산"), std::string::npos) << record.Line(0);
  EXPECT_EQ(record.fortune().points.size(), 1u);
  EXPECT_EQ(record.fortune().bankruptRound[3], -1);
}

}  // namespace
}  // namespace zelvanta
