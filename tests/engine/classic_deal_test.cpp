// SPDX-License-Identifier: GPL-3.0-or-later
// The classic FreeCell numbers: deal 1 as players know it, the same deals as Debian's
// board generator prints wherever it is installed, and only the games it fits.
#include "engine/classic_deal.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/script_loader.h"
#include "support/test_support.h"

namespace tarnwick::testing {
namespace {

std::unique_ptr<Board> Dealt(const char* fileName) {
  auto board = std::make_unique<Board>();
  board->random.Seed(1);
  RecordingHost host;
  EXPECT_TRUE(LoadGameScript(*board, host, ShippedDataDir() / "Script", fileName).ok()) << fileName;
  return board;
}

// The tableaus, one line each from the bottom card up, as the generator prints them:
// "JD KD 2S 4C 3S 6D 6S".
std::string ColumnsText(const GameState& game) {
  static constexpr char kRanks[] = "A23456789TJQK";
  static constexpr char kSuits[] = " HDSC";  // by suit code
  std::string text;
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (game.object(slot).type != ObjectType::kTableau) continue;
    const PileView pile = game.cards(slot);
    for (size_t k = 0; k < pile.size(); ++k) {
      if (k > 0) text += ' ';
      text += kRanks[pile[k].rank - 1];
      text += kSuits[SuitCode(pile[k].suit)];
    }
    text += '\n';
  }
  return text;
}

// What `make-microsoft-freecell-board -t number` prints; nothing when it is not installed.
std::optional<std::string> GeneratorText(uint32_t number) {
  const std::string command =
      "make-microsoft-freecell-board -t " + std::to_string(number) + " 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string text;
  std::array<char, 256> buffer;
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    text.append(buffer.data(), n);
  if (pclose(pipe) != 0 || text.empty()) return std::nullopt;
  return text;
}

TEST(ClassicDealTest, DealOneIsTheOnePlayersKnow) {
  std::unique_ptr<Board> board = Dealt("FreeCell.txt");
  ASSERT_TRUE(LayClassicDeal(board->game, 1));
  EXPECT_EQ(ColumnsText(board->game),
            "JD KD 2S 4C 3S 6D 6S\n2D KC KS 5C TD 8S 9C\n9H 9S 9D TS 4S 8D 2H\n"
            "JC 5S QD QH TH QS 6H\n5D AD JS 4H 8H 6C\n7H QC AS AC 2C 3D\n"
            "7C KH AH 4D JH 8C\n5H 3H 3C 7S 7D TC\n");
  EXPECT_FALSE(board->game.dealNumber.has_value());
  for (int slot = 0; slot < ObjectCount(board->game); ++slot) {
    if (board->game.object(slot).type != ObjectType::kTableau)
      EXPECT_EQ(board->game.count(slot), 0) << slot;
    for (const Card& card : board->game.cards(slot)) EXPECT_TRUE(card.IsFaceUp());
  }
}

TEST(ClassicDealTest, EveryDealIsTheOneTheBoardGeneratorPrints) {
  if (!GeneratorText(1)) GTEST_SKIP() << "make-microsoft-freecell-board is not installed";
  std::unique_ptr<Board> board = Dealt("FreeCell.txt");
  for (uint32_t number : {2u, 617u, 11982u, 31999u, 1000000u, kLastClassicDeal}) {
    ASSERT_TRUE(LayClassicDeal(board->game, number));
    EXPECT_EQ(ColumnsText(board->game), GeneratorText(number).value_or("")) << number;
  }
}

TEST(ClassicDealTest, OnlyOneDeckEightColumnGamesTakeTheNumbers) {
  struct Case {
    const char* game;
    bool takes;
  };
  for (const Case& c :
       {Case{"FreeCell.txt", true}, Case{"Baker's Game.txt", true}, Case{"Eight Off.txt", false},
        Case{"Double FreeCell.txt", false}, Case{"Klondike.txt", false}}) {
    std::unique_ptr<Board> board = Dealt(c.game);
    EXPECT_EQ(TakesClassicDeals(board->game), c.takes) << c.game;
    const std::string before = ColumnsText(board->game);
    EXPECT_EQ(LayClassicDeal(board->game, 5), c.takes) << c.game;
    if (!c.takes) EXPECT_EQ(ColumnsText(board->game), before) << c.game;
  }
  std::unique_ptr<Board> freeCell = Dealt("FreeCell.txt");
  EXPECT_FALSE(LayClassicDeal(freeCell->game, 0));
  EXPECT_FALSE(LayClassicDeal(freeCell->game, kLastClassicDeal + 1));
}

}  // namespace
}  // namespace tarnwick::testing
