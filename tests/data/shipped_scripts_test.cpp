// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped game must load, deal its whole deck, stand on the board without objects
// covering each other (but where one card covers another by the rules), and fit a small
// screen.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/shipped_games.h"
#include "engine/autoplay.h"
#include "engine/geometry.h"
#include "engine/ini_file.h"
#include "support/test_support.h"
#include "view/card_metrics.h"

namespace tarnwick::testing {
namespace {

// How often the game's decks hold each card, indexed [suit][rank].
struct CardTally {
  int counts[5][14] = {};
  bool operator==(const CardTally&) const = default;
};

CardTally ExpectedDeck(const std::string& fileName, int decks) {
  IniFile script;
  script.Parse(ReadShippedScript(fileName));
  std::string suits = script.GetString("MAIN", "SUITS", "USUAL");
  CardTally tally;
  for (int rank = 1; rank <= 13; ++rank) {
    if (suits == "SPADES") {
      tally.counts[SuitCode(Suit::kSpades)][rank] = 4 * decks;
    } else if (suits == "SPADES AND HEARTS") {
      tally.counts[SuitCode(Suit::kHearts)][rank] = 2 * decks;
      tally.counts[SuitCode(Suit::kSpades)][rank] = 2 * decks;
    } else {
      for (int suit = 1; suit <= 4; ++suit) tally.counts[suit][rank] = decks;
    }
  }
  return tally;
}

// Counts the dealt cards of every object; a card outside the suits and ranks fails.
CardTally DealtCards(const Board& board) {
  CardTally tally;
  for (int slot = 0; slot < ObjectCount(board.game); ++slot) {
    const PileView cards = board.game.cards(slot);
    for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
      const Card& card = cards[k];
      const int suit = SuitCode(card.suit);
      bool known = suit >= 1 && suit <= 4 && card.rank >= 1 && card.rank <= 13;
      EXPECT_TRUE(known) << "object " << slot << " card " << k << ": suit " << suit << " rank "
                         << card.rank;
      if (known) ++tally.counts[suit][card.rank];
    }
  }
  return tally;
}

std::string DescribeDifference(const CardTally& dealt, const CardTally& expected) {
  std::string text;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      if (dealt.counts[suit][rank] != expected.counts[suit][rank]) {
        text += " suit " + std::to_string(suit) + " rank " + std::to_string(rank) + ": " +
                std::to_string(dealt.counts[suit][rank]) + " dealt, " +
                std::to_string(expected.counts[suit][rank]) + " in the decks;";
      }
    }
  }
  return text;
}

TEST(ShippedScripts, EveryScriptDealsExactlyItsDecksForTwentySeeds) {
  std::set<std::string> failed;  // each broken script is reported once, at its first seed
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    for (const ShippedGame& game : LoadShippedGames(seed)) {
      if (failed.count(game.fileName) != 0) continue;
      SCOPED_TRACE(game.fileName + " seed " + std::to_string(seed));
      EXPECT_TRUE(game.loaded) << game.message;
      bool whole = false;
      if (game.loaded) {
        EXPECT_EQ(game.message, "");
        CardTally expected = ExpectedDeck(game.fileName, game.board->game.definition->amountDecks);
        CardTally dealt = DealtCards(*game.board);
        whole = dealt == expected;
        EXPECT_TRUE(whole) << DescribeDifference(dealt, expected);
      }
      if (!whole) failed.insert(game.fileName);
    }
  }
}

TEST(ShippedScripts, HelpIdsAreUniqueAndEachHasItsRulesPage) {
  // Topics 0-99 belong to the user manual (1, 2 and 3 are the Customize pages, 99 the
  // quick start); a game that used one would open the wrong page.
  std::map<int, std::string> owners;
  for (const ShippedGame& game : LoadShippedGames(1)) {
    SCOPED_TRACE(game.fileName);
    EXPECT_TRUE(game.loaded) << game.message;
    if (!game.loaded) continue;
    int helpId = game.board->game.definition->helpId;
    EXPECT_GE(helpId, 100) << "HELP_ID " << helpId << " is a topic of the user manual";
    auto [owner, inserted] = owners.emplace(helpId, game.fileName);
    EXPECT_TRUE(inserted) << "HELP_ID " << helpId << " is used by " << owner->second << " too";
    std::filesystem::path page = ShippedDataDir() / "help" / (std::to_string(helpId) + ".html");
    EXPECT_TRUE(std::filesystem::is_regular_file(page)) << "no rules page " << page.filename();
  }
}

TEST(ShippedScripts, FoundationsCanHoldEveryCard) {
  // The win needs every card on the foundations (or as many as the game asks for),
  // whatever their capacities say; a game whose foundations cannot hold them can never be
  // won. A game won by the pattern of its piles needs no foundation.
  for (const ShippedGame& game : LoadShippedGames(1)) {
    SCOPED_TRACE(game.fileName);
    EXPECT_TRUE(game.loaded) << game.message;
    if (!game.loaded) continue;
    const Board& board = *game.board;
    const GameDefinition& definition = *board.game.definition;
    if (IsWonByPattern(board.game)) continue;
    const int needed = definition.winCondition == WinCondition::kCardsOnFoundations
                           ? definition.winCards
                           : definition.amountDecks * kCardsPerDeck;
    int capacity = 0;
    for (int slot = 0; slot < ObjectCount(board.game); ++slot) {
      if (board.game.object(slot).type == ObjectType::kFoundation)
        capacity += board.game.object(slot).maxCards;
    }
    EXPECT_GE(capacity, needed);
  }
}

bool Covers(const BoardObject& covered, int coverNumber) {
  for (int j = 0; j < kMaxObjects && covered.coveredBy[j] != 0; ++j) {
    if (covered.coveredBy[j] == coverNumber) return true;
  }
  return false;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What an object covers for presses right after the deal: its base card, but for the stock
// the whole pile, which grows a pixel downwards per card and takes presses where it lies
// over a neighbour. Right after the deal the stock is as full as it ever gets.
Rect Footprint(const Board& board, int slot) {
  return board.game.object(slot).type == ObjectType::kStock
             ? PileExtent(board.layout, board.game, slot)
             : ObjectBase(board.layout, board.game.object(slot));
}

TEST(ShippedScripts, NoTwoObjectsOverlapAtAnyCardSizeOrSet) {
  // The grid unit is a sixth of the card width rounded down, so a spacing that clears one
  // card set can still overlap with another (the 71-pixel cards have an 11-pixel unit).
  for (ShippedGame& game : LoadShippedGames(1)) {
    SCOPED_TRACE(game.fileName);
    EXPECT_TRUE(game.loaded) << game.message;
    if (!game.loaded) continue;
    Board& board = *game.board;
    for (int cardSet = 0; cardSet <= static_cast<int>(CardSet::kWindows95); ++cardSet) {
      for (int cardSize = 0; cardSize <= 2; ++cardSize) {
        ApplyCardMetrics(board.layout, ComputeCardMetrics(static_cast<CardSize>(cardSize),
                                                          static_cast<CardSet>(cardSet), 1));
        board.layout.originX = 0;
        board.layout.originY = 0;
        for (int a = 0; a < ObjectCount(board.game); ++a) {
          for (int b = a + 1; b < ObjectCount(board.game); ++b) {
            // A card lies over the cards it covers, as in a pyramid.
            if (Covers(board.game.object(a), b + 1) || Covers(board.game.object(b), a + 1)) {
              continue;
            }
            EXPECT_FALSE(Overlap(Footprint(board, a), Footprint(board, b)))
                << "OBJECT_" << a + 1 << " and OBJECT_" << b + 1 << " overlap with card set "
                << cardSet << " at size " << cardSize;
          }
        }
      }
    }
  }
}

TEST(ShippedScripts, SmallBoardFitsA1366By768Screen) {
  // 1366 x 768 less the window frame and the menu bar, with the status bar shown.
  constexpr int kStatusBarHeight = 22;
  const Size kRoom{1350, 706};
  CardMetrics small = ComputeCardMetrics(CardSize::kSmall, CardSet::kLight, 1);
  for (const ShippedGame& game : LoadShippedGames(1)) {
    SCOPED_TRACE(game.fileName);
    EXPECT_TRUE(game.loaded) << game.message;
    if (!game.loaded) continue;
    Size extent = ComputeBoardExtent(game.board->game, small, kStatusBarHeight);
    EXPECT_LE(extent.width, kRoom.width);
    EXPECT_LE(extent.height, kRoom.height);
  }
}

}  // namespace
}  // namespace tarnwick::testing
