/*
 * Tests the part of a sale that comes before any money moves: the sorted deed list, its
 * fixed-width lines, the proposed price, the choice of seller and buyer, and the breakdown of
 * amounts into notes. The fixture seats two people and a computer on a fresh board. A test hands
 * out deeds, calls PrepareSale for a seller and reads back what the session would display.
 * PrepareSale has to follow the changes to the state, since it is what builds the list.
 */
#include "trade/SaleSession.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/Board.h"
#include "platform/Cp949.h"
#include "support/RecordingEffects.h"

namespace zelvanta {
namespace {

// The session works on s and fx directly, so a test can change the state after construction and
// the next PrepareSale sees it.
class SaleListTest : public ::testing::Test {
 protected:
  SaleListTest() : sale(s, fx) {
    InitBoard(s);
    s.playerCount = 3;
    s.currentPlayer = 1;
    s.playerName = {"", "하나", "두리", "세나"};
    s.playerType = {0, kHuman, kHuman, kComputer};
    s.cash = {0, 500, 1250, 300};
  }

  // Here stat is the building level: 0 is bare, 1 to 3 are bases and 4 is a hotel.
  void Own(int p, int square, int stat = 0) {
    s.owner[square] = p;
    s.buildings[square] = stat;
  }

  std::vector<int> ListedSquares() const {
    std::vector<int> squares;
    for (int k = 1; k <= sale.entryCount; ++k) squares.push_back(sale.entrySquare[k]);
    return squares;
  }

  // Declared before sale because members are built in declaration order and the session's
  // constructor takes both.
  GameState s;
  testing::RecordingEffects fx;
  SaleSession sale;
};

// The deeds are handed out in another order than the one expected, so the order has to come from
// the sort. Square 2 is worth 24 bare plus 10 for each of its two bases, hence 44.
TEST_F(SaleListTest, StarsThenSpaceshipsThenLandsWithTheirLines) {
  Own(1, 2, 2);
  Own(1, 6);
  Own(1, 33);
  Own(1, 32);
  sale.PrepareSale(1);

  EXPECT_EQ(ListedSquares(), (std::vector<int>{32, 33, 6, 2}));
  EXPECT_EQ(sale.Lines(), (std::vector<std::string>{
                              "32|직녀성_________|_____|-->60만",
                              "33|견우성_________|_____|-->60만",
                              "06|우주선-머큐리__|_____|-->80만",
                              "02|수성___________|기지2|-->44만",
                          }));
  EXPECT_EQ(sale.SelectedLine(), 0);
  EXPECT_EQ(sale.Price(), 60);
  EXPECT_EQ(sale.ShownDeed(), 32);
}

// Value alone does not decide the order: square 9 is worth 68 with two bases, yet follows bare
// square 40 at 160. One base does not move a deed out of the bare group, so square 2 at 24 + 10 =
// 34 falls between 24 and 40.
TEST_F(SaleListTest, OneBaseSortsByValueAmongBareLandsTwoBasesAfterThem) {
  Own(2, 40);     // 160
  Own(2, 9, 2);   // 68, after every bare land
  Own(2, 5);      // 40
  Own(2, 2, 1);   // 34, among the bare lands
  Own(2, 3);      // 24
  Own(2, 12, 4);  // hotel: last
  Own(2, 10, 3);  // three bases: after two
  sale.PrepareSale(2);

  EXPECT_EQ(ListedSquares(), (std::vector<int>{3, 2, 5, 40, 9, 10, 12}));
  EXPECT_EQ(sale.EntryBuildings(2), "기지1");
  // The hotel on square 12 counts as the land at 60, three bases at 20 and 40 more, 160 in all.
  EXPECT_EQ(sale.entryValue[7], 60 + 3 * 20 + 40);
  EXPECT_EQ(sale.Lines()[6], "12|화성___________|호텔_|-->160만");
}

TEST(SaleList, NameColumnIsFifteenCodePageBytesWithoutSplittingASyllable) {
  // 16 bytes: the last syllable would be cut in half.
  EXPECT_EQ(DeedNameColumn("AB안드로메다은하"), "AB안드로메다은_");
  // A syllable takes two bytes in the code page, so AB and six syllables make 14. A seventh would
  // end at byte 16, past the column, so it is dropped whole and one underscore fills byte 15.
  EXPECT_EQ(DeedNameCut("AB안드로메다은하"), "AB안드로메다은");
  EXPECT_EQ(DeedNameColumn("수성"), "수성___________");
}

// Square numbers modulo 5 give the lands every building level, so each width of the building
// column is tried.
TEST_F(SaleListTest, EveryOwnableDeedLinesUpInTheFixedPitchColumns) {
  for (int square = 1; square <= kSquares; ++square) {
    const int kind = Catalogue().kind[square];
    if (kind == kLand) Own(3, square, square % 5);
    if (kind == kSpaceship || kind == kStar) Own(3, square);
  }
  sale.PrepareSale(3);

  ASSERT_EQ(sale.entryCount, 28);
  for (const std::string& line : sale.Lines()) {
    // Columns are measured in code page bytes, since a syllable takes three bytes in UTF-8. Two
    // digits put the first bar at 2, fifteen name bytes put the next at 18, and five building
    // bytes put the arrow's bar at 24.
    const auto bytes = Utf8ToCp949(line);
    ASSERT_TRUE(bytes.has_value()) << line;
    EXPECT_EQ(bytes->find('|'), 2u) << line;
    EXPECT_EQ(bytes->find('|', 3), 18u) << line;
    EXPECT_EQ(bytes->find("|-->"), 24u) << line;
  }
}

// An empty list is a valid state: no line is selected, the price is 0, and debt shows as zero
// notes of each kind.
TEST_F(SaleListTest, SellerWithoutDeedsGetsAnEmptyListAndNoPrice) {
  s.cash[2] = -35;
  sale.PrepareSale(2);

  EXPECT_EQ(sale.entryCount, 0);
  EXPECT_TRUE(sale.Lines().empty());
  EXPECT_EQ(sale.SelectedLine(), -1);
  EXPECT_EQ(sale.Price(), 0);
  EXPECT_EQ(sale.ShownDeed(), kNoDeedPicture);
  EXPECT_EQ(sale.SellerTitle(), "[ 2 ]두리");
  EXPECT_EQ(sale.SellerCash(), "현금 : -35 만원");
  for (const std::string& count : sale.CashNotes().count) EXPECT_EQ(count, "0");

  // Selecting a line that does not exist must leave the price and the picture as they were.
  sale.SelectLine(0);
  EXPECT_EQ(sale.Price(), 0);
  EXPECT_EQ(sale.ShownDeed(), kNoDeedPicture);
}

TEST_F(SaleListTest, ClickingALinePricesThatDeedAndShowsItsNotes) {
  Own(1, 3);
  Own(1, 27, 2);
  Own(1, 32);
  sale.PrepareSale(1);
  sale.Shown();
  // The notes show the price the dialog opens with, the first line's.
  EXPECT_EQ(sale.Price(), 60);
  EXPECT_EQ(sale.PriceNotes().count, (std::array<std::string, 5>{"0", "1", "1", "0", "0"}));

  sale.SelectLine(2);
  EXPECT_EQ(sale.SelectedLine(), 2);
  EXPECT_EQ(sale.ShownDeed(), 27);
  EXPECT_EQ(sale.Price(), 166);
  EXPECT_EQ(sale.PriceNotes().count, (std::array<std::string, 5>{"1", "1", "1", "1", "1"}));
  EXPECT_EQ(fx.Cues(), (std::vector<std::string>{"반갑습니다", "띵"}));

  // Another seller with nothing to sell, or a price typed in: the notes follow.
  sale.PrepareSale(2);
  EXPECT_EQ(sale.Price(), 0);
  EXPECT_EQ(sale.PriceNotes().count[0], "0");
  sale.SetPrice(105);
  EXPECT_EQ(sale.PriceNotes().count, (std::array<std::string, 5>{"1", "0", "0", "1", "0"}));
}

// Out-of-range prices are clamped to 0 or 99999, not refused.
TEST_F(SaleListTest, PriceStaysWithinTheSpinEditRange) {
  sale.SetPrice(100000);
  EXPECT_EQ(sale.Price(), 99999);
  sale.SetPrice(-1);
  EXPECT_EQ(sale.Price(), 0);
}

TEST_F(SaleListTest, SellerIsNeverAlsoTheBuyer) {
  sale.PrepareSale(1);
  EXPECT_FALSE(sale.BuyerEnabled(1));
  EXPECT_TRUE(sale.BuyerEnabled(2));
  EXPECT_TRUE(sale.BuyerEnabled(3));
  EXPECT_TRUE(sale.SellerEnabled(3));

  ASSERT_TRUE(sale.ChooseBuyer(2));
  EXPECT_EQ(sale.Buyer(), 2);
  EXPECT_EQ(sale.BuyerName(), "두리");
  EXPECT_EQ(sale.BuyerCash(), "현금 : 1,250 만원");

  // Player 2 was the buyer until now. Making that player the seller succeeds and hands the buyer's
  // place back to the bank, instead of refusing the change.
  ASSERT_TRUE(sale.ChooseSeller(2));
  EXPECT_EQ(sale.Buyer(), kBank);
  EXPECT_EQ(sale.BuyerName(), "우주 은행!!!");
  EXPECT_EQ(sale.BuyerCash(), "");
  EXPECT_FALSE(sale.BuyerEnabled(2));
  EXPECT_TRUE(sale.BuyerEnabled(1));
  // A refused choice returns false and leaves the present buyer in place.
  EXPECT_FALSE(sale.ChooseBuyer(2));
  EXPECT_EQ(sale.Buyer(), kBank);

  sale.PrepareSale(3);
  EXPECT_FALSE(sale.BuyerEnabled(3));
  EXPECT_TRUE(sale.BuyerEnabled(1));
  EXPECT_TRUE(sale.BuyerEnabled(2));
}

// With the chosen player refused, the buyer stays the bank that PrepareSale sets.
TEST_F(SaleListTest, ABankruptPlayerIsNeverABuyer) {
  s.bankrupt[2] = true;
  for (int seller : {1, 3}) {
    sale.PrepareSale(seller);
    EXPECT_FALSE(sale.BuyerEnabled(2)) << seller;
    EXPECT_FALSE(sale.ChooseBuyer(2)) << seller;
    EXPECT_EQ(sale.Buyer(), kBank) << seller;
  }
  EXPECT_TRUE(sale.BuyerEnabled(1));
}

TEST_F(SaleListTest, TwoPlayerGameShutsOutPlayerThree) {
  s.playerCount = 2;
  for (int seller : {1, 2}) {
    sale.PrepareSale(seller);
    EXPECT_FALSE(sale.SellerEnabled(3)) << seller;
    EXPECT_FALSE(sale.BuyerEnabled(3)) << seller;
  }
  // Refused seats change nothing and make no sound: the seller is still 2, from the loop's last
  // pass.
  EXPECT_FALSE(sale.ChooseSeller(3));
  EXPECT_FALSE(sale.ChooseBuyer(3));
  EXPECT_EQ(sale.Seller(), 2);
  EXPECT_TRUE(fx.Cues().empty());
}

// Each amount is split greedily from the largest note down. 99 gives one 50, four 10s, one 5 and
// four 1s. The hundreds have no upper limit, so 99999 shows 999 of them, and a negative amount
// counts as nothing.
TEST(Notes, AmountsBreakIntoHundredsFiftiesTensFivesAndOnes) {
  using Counts = std::array<std::string, 5>;
  const std::pair<int32_t, Counts> cases[] = {
      {1234, {"12", "0", "3", "0", "4"}}, {99, {"0", "1", "4", "1", "4"}},      {50, {"0", "1", "0", "0", "0"}},
      {100, {"1", "0", "0", "0", "0"}},   {0, {"0", "0", "0", "0", "0"}},       {-35, {"0", "0", "0", "0", "0"}},
      {7, {"0", "0", "0", "1", "2"}},     {99999, {"999", "1", "4", "1", "4"}},
  };
  for (const auto& [amount, counts] : cases) {
    const NoteCounts notes = CountNotes(amount);
    EXPECT_EQ(notes.count, counts) << amount;
    // A note's picture shows exactly when its count is not zero.
    for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(notes.noteShown[i], counts[i] != "0") << amount << " " << i;
  }
}

}  // namespace
}  // namespace zelvanta
