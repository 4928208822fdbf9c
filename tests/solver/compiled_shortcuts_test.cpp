// SPDX-License-Identifier: GPL-3.0-or-later
// Shortcuts of the compiled search that merge or skip positions, against the search
// without them: a foundation nothing takes back is keyed by what its top accepts, the
// stock's clicks ride with the waste move they serve in a game of pairs with a covered
// layout, a card that pairs with none goes home at once, a position with a card that can
// never leave the layout or never be paired is lost, and where every move puts cards home,
// the positions one scan is done with are passed by the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "data/shipped_games.h"
#include "solver/compiled_search.h"
#include "solver/rule_model.h"

namespace tarnwick::solver {
namespace {

constexpr int kStock = 0;
constexpr int kDiscards = 2;
constexpr int kLowerRows = 13;  // the first pile of the three lowest rows

// Pyramid's deal cut down to the three lowest rows and, for a stock, the cards of the rest
// that pair off with them, in the order they lie, the others already paired off: small
// enough for both searches to see every position, and as often won as lost.
ModelState CutDownPyramid(const RuleModel& model, const GameState& game) {
  ModelState state(model);
  ReadPosition(game, model, state);
  int unpaired[14] = {};  // by rank: kept cards of the rank less kept cards of 13 - rank
  for (int pile = kLowerRows; pile < model.pileCount; ++pile) {
    for (int k = 0; k < state.Length(pile); ++k) {
      const int rank = RankOfId(IdOf(state.Cards(pile)[k]));
      if (rank == 13) continue;
      ++unpaired[rank];
      --unpaired[13 - rank];
    }
  }
  std::vector<uint8_t> rest;
  for (int pile = kDiscards + 1; pile < kLowerRows; ++pile) {
    rest.insert(rest.end(), state.Cards(pile), state.Cards(pile) + state.Length(pile));
    state.Assign(pile, nullptr, 0);
  }
  rest.insert(rest.end(), state.Cards(kStock), state.Cards(kStock) + state.Length(kStock));
  std::vector<uint8_t> stock;
  std::vector<uint8_t> discards;
  for (const uint8_t card : rest) {
    const int rank = RankOfId(IdOf(card));
    const bool pairs = rank != 13 && unpaired[13 - rank] > 0;
    if (pairs) {
      --unpaired[13 - rank];
      ++unpaired[rank];
    }
    (pairs ? stock : discards).push_back(card & ~kFaceDown);
  }
  state.Assign(kStock, stock.data(), static_cast<int>(stock.size()));
  state.Assign(kDiscards, discards.data(), static_cast<int>(discards.size()));
  state.AssignCounters(state.disabled(), state.redials());
  return state;
}

// Golf's deal with only the top cards of the columns and of the stock left, the others
// under the foundation's top card: small enough for every scan to see every position.
ModelState CutDownGolf(const RuleModel& model, const GameState& game) {
  constexpr int kGolfStock = 0;
  constexpr int kGolfFoundation = 1;
  constexpr int kFirstColumn = 2;
  constexpr int kColumnKept = 3;
  constexpr int kGolfStockKept = 12;
  ModelState state(model);
  ReadPosition(game, model, state);
  std::vector<uint8_t> home(state.Cards(kGolfFoundation),
                            state.Cards(kGolfFoundation) + state.Length(kGolfFoundation) - 1);
  auto cut = [&](int pile, int keep) {
    const int n = state.Length(pile);
    const int gone = std::max(0, n - keep);
    for (int k = 0; k < gone; ++k) home.push_back(state.Cards(pile)[k] & ~kFaceDown);
    std::vector<uint8_t> kept(state.Cards(pile) + gone, state.Cards(pile) + n);
    state.Assign(pile, kept.data(), static_cast<int>(kept.size()));
  };
  for (int pile = kFirstColumn; pile < model.pileCount; ++pile) cut(pile, kColumnKept);
  cut(kGolfStock, kGolfStockKept);
  home.push_back(state.Top(kGolfFoundation));
  state.Assign(kGolfFoundation, home.data(), static_cast<int>(home.size()));
  state.AssignCounters(state.disabled(), state.redials());
  return state;
}

struct ShortcutCase {
  const char* name;
  const char* script;
  ModelState (*cutDown)(const RuleModel&, const GameState&);
  // Turns the shortcut off; false when it was not on.
  bool (*switchOff)(RuleModel&);
};

void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

class ShortcutTest : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutTest, DecidesAsTheSearchWithoutIt) {
  const ShortcutCase& c = GetParam();
  int won = 0;
  int lost = 0;
  int64_t lostNodes[2] = {};  // to prove the losses, with the shortcut and without
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    testing::ShippedGame game = testing::LoadShippedGame(c.script, seed);
    ASSERT_TRUE(game.loaded) << game.message;
    const std::optional<RuleModel> with = CompileRules(game.board->game, nullptr);
    ASSERT_TRUE(with.has_value());
    RuleModel without = *with;
    ASSERT_TRUE(c.switchOff(without));
    const Budget budget{.positions = 5'000'000, .seconds = 600};
    const auto deadline = std::chrono::steady_clock::time_point::max();
    const CompiledMoves withMoves(*with);
    const CompiledMoves withoutMoves(without);
    const CompiledResult shortcut =
        SearchCompiled(withMoves, c.cutDown(*with, game.board->game), {}, budget, deadline);
    const CompiledResult full =
        SearchCompiled(withoutMoves, c.cutDown(without, game.board->game), {}, budget, deadline);
    ASSERT_NE(full.verdict, Verdict::kUnknown) << "seed " << seed;
    EXPECT_EQ(shortcut.verdict, full.verdict) << "seed " << seed;
    if (full.verdict == Verdict::kLost) {
      lostNodes[0] += shortcut.nodes;
      lostNodes[1] += full.nodes;
    }
    won += full.verdict == Verdict::kWon;
    lost += full.verdict == Verdict::kLost;
  }
  // Both verdicts among the deals, for the agreement to mean much, and fewer positions
  // searched to prove the losses, which is the point of the shortcut.
  EXPECT_GE(won, 5);
  EXPECT_GE(lost, 5);
  EXPECT_LT(lostNodes[0], lostNodes[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, ShortcutTest,
    ::testing::Values(
        ShortcutCase{"BundledClicksInPairs", "Pyramid.txt", CutDownPyramid,
                     [](RuleModel& model) { return std::exchange(model.stockMacro, false); }},
        ShortcutCase{"LoneCardsHome", "Pyramid.txt", CutDownPyramid,
                     [](RuleModel& model) { return std::exchange(model.loneCards, 0) != 0; }},
        ShortcutCase{"UnpairableCards", "Pyramid.txt", CutDownPyramid,
                     [](RuleModel& model) { return std::exchange(model.unpairableLose, false); }},
        ShortcutCase{"StrandedCards", "Golf.txt", CutDownGolf,
                     [](RuleModel& model) { return std::exchange(model.strandedLose, false); }},
        ShortcutCase{"PassingDeadPositions", "Golf.txt", CutDownGolf,
                     [](RuleModel& model) { return std::exchange(model.movesGoHome, false); }}),
    [](const ::testing::TestParamInfo<ShortcutCase>& info) { return info.param.name; });

// Golf builds up or down in any suit: the foundation's top counts by its rank alone.
TEST(CompiledShortcutsTest, AFoundationNothingTakesBackIsKeyedByWhatItsTopAccepts) {
  testing::ShippedGame game = testing::LoadShippedGame("Golf.txt", 1);
  ASSERT_TRUE(game.loaded) << game.message;
  const std::optional<RuleModel> model = CompileRules(game.board->game, nullptr);
  ASSERT_TRUE(model.has_value());
  constexpr int kFoundation = 1;
  ASSERT_TRUE(model->piles[kFoundation].keyedByTop);
  auto keyWithTop = [&](int id) {
    ModelState state(*model);
    ReadPosition(game.board->game, *model, state);
    std::vector<uint8_t> cards(state.Cards(kFoundation),
                               state.Cards(kFoundation) + state.Length(kFoundation));
    cards.push_back(static_cast<uint8_t>(id));
    state.Assign(kFoundation, cards.data(), static_cast<int>(cards.size()));
    return state.Key();
  };
  constexpr int kFiveOfHearts = 4;
  constexpr int kFiveOfSpades = 3 * 13 + 4;
  constexpr int kSixOfHearts = 5;
  EXPECT_EQ(keyWithTop(kFiveOfHearts), keyWithTop(kFiveOfSpades));
  EXPECT_NE(keyWithTop(kFiveOfHearts), keyWithTop(kSixOfHearts));
}

}  // namespace
}  // namespace tarnwick::solver
