// SPDX-License-Identifier: GPL-3.0-or-later
// LoadGameScript reads a game script and deals it.
//
// Text accepted (an INI file, see ini_file.h; keywords match case-sensitively):
//   [MAIN]      NAME, OBJECTS (1..199), AMOUNT_DECKS (1|2), SUITS, CARDS WRAP ON TABLEAU,
//               HELP_ID (not 0), EVENT_e_TYPE / _OBJECT_INDEX_j / _TARGET_OBJECT_INDEX
//   [OBJECT_k]  k = 1..OBJECTS: TYPE, the keys every type reads, the keys of its type,
//               then X and Y (0..99) and IS_WASTE
// The keys are read in a fixed order and the first rejected value ends the load with its
// message, so that a script author always sees the first fault. Random draws (the
// shuffle, CASUAL ranks, random suits, CASUAL base cards) happen in reading order, which
// makes a seeded load reproducible.
#include "engine/script_loader.h"

#include <algorithm>
#include <string>

#include "base/file_names.h"
#include "engine/deal.h"
#include "engine/events.h"
#include "engine/history.h"
#include "engine/ini_file.h"
#include "engine/script_errors.h"
#include "engine/script_keywords.h"
#include "engine/script_sections.h"

namespace tarnwick {

namespace {

constexpr std::string_view kMain = "MAIN";
constexpr std::string_view kProductName = "Tarnwick";
constexpr int kMaxEventObjects = kMaxObjects;

// ---- [MAIN] --------------------------------------------------------------------------

// WIN: a word of the table, or "n CARDS ON FOUNDATIONS" with n from 1 to the cards of the
// game, written in plain digits.
bool ReadWin(std::string_view value, GameDefinition& definition) {
  if (MatchKeyword(keywords::kWinConditions, value, definition.winCondition)) return true;
  constexpr std::string_view kCards = " CARDS ON FOUNDATIONS";
  if (value.size() <= kCards.size() || value.substr(value.size() - kCards.size()) != kCards) {
    return false;
  }
  const std::optional<int32_t> cards = MatchPlainNumber(
      value.substr(0, value.size() - kCards.size()), 1, definition.amountDecks * kCardsPerDeck);
  if (!cards) return false;
  definition.winCondition = WinCondition::kCardsOnFoundations;
  definition.winCards = *cards;
  return true;
}

Status ReadMain(GameState& game, Random& random, const IniFile& ini) {
  GameDefinition& definition = EditDefinition(game);
  std::string name = ini.GetString(kMain, "NAME", "");
  if (name.empty()) {
    return KeyError("NAME", kMain, " is absent!");
  }
  definition.name = TextBuffer(name);

  int32_t objects = ini.GetInt(kMain, "OBJECTS", -1);
  if (objects == -1) {
    return KeyError("OBJECTS", kMain, " not found!");
  }
  if (objects < 1 || objects > kMaxScriptObjects) {
    return Status::ScriptError("OBJECTS value in section MAIN incorrect!");
  }
  definition.objectCount = objects;

  int32_t decks = ini.GetInt(kMain, "AMOUNT_DECKS", 1);
  if (decks != 1 && decks != 2) {
    return KeyError("AMOUNT_DECKS", kMain, " is incorrect (must to be 1 or 2)!");
  }
  definition.amountDecks = decks;

  int32_t suits = 0;
  if (!MatchKeyword(keywords::kSuitSets, ini.GetString(kMain, "SUITS", "USUAL"), suits)) {
    return KeyError("SUITS", kMain, " is incorrect!");
  }
  BuildDeck(game, static_cast<SuitSet>(suits));
  // Nothing draws before the shuffle, so the state here names the whole deal.
  game.dealNumber = random.state();
  ShuffleDeck(game, random);

  if (!MatchKeyword(keywords::kYesNo, ini.GetString(kMain, "CARDS WRAP ON TABLEAU", "NO"),
                    definition.cardsWrapOnTableau)) {
    return KeyError("CARDS WRAP ON TABLEAU", kMain, " is incorrect!");
  }

  int32_t helpId = ini.GetInt(kMain, "HELP_ID", 0);
  if (helpId == 0) {
    return KeyError("HELP_ID", kMain, " is incorrect (must to be 1 or high)!");
  }
  definition.helpId = helpId;

  if (!ReadWin(ini.GetString(kMain, "WIN", "ALL CARDS ON FOUNDATIONS"), definition)) {
    return KeyError("WIN", kMain, " is incorrect!");
  }
  definition.rowWidth = ini.GetInt(kMain, "ROW_WIDTH", 0);
  if (definition.rowWidth < 0 || definition.rowWidth > kMaxScriptObjects) {
    return KeyError("ROW_WIDTH", kMain, " is incorrect!");
  }
  if (!MatchKeyword(keywords::kRowCloseUps, ini.GetString(kMain, "ROW_CLOSE_UP", "NO"),
                    definition.rowCloseUp)) {
    return KeyError("ROW_CLOSE_UP", kMain, " is incorrect!");
  }
  return Status::Ok();
}

// ---- Checks across objects -----------------------------------------------------------

struct ObjectCensus {
  int stocks = 0;
  int wasteTargets = 0;  // wastes and objects marked IS_WASTE
};

// A base card is written into the bottom slot, so an object that wishes one must be dealt
// cards and must not hold start cards or a put-first fill that the base card would replace.
Status CheckObjectsTogether(const GameState& game, ObjectCensus& census) {
  for (int i = 0; i < game.definition->objectCount; ++i) {
    const BoardObject& object = game.object(i);
    if (object.type == ObjectType::kStock) ++census.stocks;
    // A stock that redeals the tableaus, only refills spaces, or refills the row needs no
    // waste.
    if (object.type == ObjectType::kWaste || object.isWaste ||
        object.tableauRedeal != TableauRedeal::kNo || object.refillsOnly ||
        (object.type == ObjectType::kStock &&
         game.definition->rowCloseUp == RowCloseUp::kByStock)) {
      ++census.wasteTargets;
    }
    // Two piles in one place of the row could not both close up into it.
    for (int other = 0; object.rowPlace != 0 && other < i; ++other) {
      if (game.object(other).rowPlace == object.rowPlace) {
        return ObjectError(i, "Place in the row is used twice!");
      }
    }
    // A bottom card is the pile's first card, dealt into an empty pile one round at a time.
    if (object.bottomRanks != 0 && (object.putBaseCard || object.startCards[0].rank != 0 ||
                                    object.isPutFirst || object.dealsToFoundations)) {
      return ObjectError(i,
                         "Bottom card can not be combined with a base card, start cards, "
                         "IS_PUT_FIRST or DEAL_TO_FOUNDATIONS!");
    }
    if (!object.putBaseCard) continue;
    if (object.amountCards == 0) {
      return ObjectError(i, "No card for put base card!");
    }
    if (object.startCards[0].rank != 0 || object.isPutFirst) {
      return ObjectError(i, "Base card can not be combined with start cards or IS_PUT_FIRST!");
    }
  }
  if (census.stocks > 1) {
    return Status::ScriptError("Found more than 1 STOCK object");
  }
  return Status::Ok();
}

// Without a stock the objects must take the whole deck; with one, something must receive
// its deals.
Status CheckDeckBalance(const GameState& game, const ObjectCensus& census) {
  if (census.stocks == 0) {
    int wanted = 0;
    for (int i = 0; i < game.definition->objectCount; ++i) {
      wanted += game.object(i).amountCards + game.count(i);
    }
    if (wanted != game.definition->amountDecks * kCardsPerDeck) {
      return Status::ScriptError("STOCK object not found!");
    }
  } else if (census.wasteTargets == 0) {
    return Status::ScriptError("WASTE object not found!");
  }
  return Status::Ok();
}

// ---- Events --------------------------------------------------------------------------

// Events are read until the first EVENT_e_TYPE that names no event type; every target
// starts disabled until the first evaluation.
Status ReadEvents(GameState& game, const IniFile& ini) {
  GameDefinition& definition = EditDefinition(game);
  for (int e = 1; e <= kMaxEvents; ++e) {
    ObjectEvent& event = definition.events[e - 1];
    std::string type = ini.GetString(kMain, NumberedKey("EVENT_", e, "_TYPE"), "");
    if (!MatchKeyword(keywords::kEventTypes, type, event.type)) return Status::Ok();

    std::string prefix = NumberedKey("EVENT_", e, "_OBJECT_INDEX_");
    int listed = 0;
    for (int j = 1; j <= kMaxEventObjects; ++j) {
      int32_t number = ini.GetInt(kMain, NumberedKey(prefix, j), 0);
      if (number == 0) break;
      if (number < 1 || number > definition.objectCount) {
        return Status::ScriptError("Event error! Invalid index.");
      }
      event.objects[j - 1] = number;
      ++listed;
    }
    if (listed == 0) {
      return Status::ScriptError("Object index for events not found!");
    }

    int32_t target = ini.GetInt(kMain, NumberedKey("EVENT_", e, "_TARGET_OBJECT_INDEX"), 0);
    if (target < 1 || target > definition.objectCount) {
      return Status::ScriptError("Event error! Invalid target index.");
    }
    event.target = target;
    game.position.SetDisabled(target - 1, true);
  }
  return Status::Ok();
}

// ---- The load ------------------------------------------------------------------------

void ResetBoard(Board& board, Host& host, std::string_view fileName) {
  ClearObjects(board.game);
  GameDefinition& definition = EditDefinition(board.game);
  for (ObjectEvent& event : definition.events) event = ObjectEvent{};
  for (Card& card : board.drag.dragCards) card = Card{};
  board.game.isGameLoaded = false;
  board.game.dealNumber.reset();
  definition.name = TextBuffer();
  definition.scriptName = TextBuffer(ScriptGameName(fileName));
  host.SetWindowTitle(kProductName);
  ResetHistory(board.history);
  board.layout.stockStep = 1;
}

void FinishLoad(Board& board, Host& host) {
  ResetHistory(board.history);
  TakeSnapshot(board.history, board.game);
  board.game.isGameLoaded = true;
  board.elapsed = ElapsedTime{};
  host.RestartClock();
  host.ShowElapsedTime(board.elapsed);
  TextBuffer title(kProductName);
  title.Append(" [");
  title.Append(board.game.definition->name);
  title.Append("]");
  host.SetWindowTitle(title.view());
  host.InvalidateBoardArea();
}

// Everything between the reset and the finish; the first rejected value ends it.
Status ReadAndDeal(Board& board, const IniFile& ini) {
  GameState& game = board.game;
  if (Status status = ReadMain(game, board.random, ini); !status.ok()) return status;
  for (int k = 1; k <= game.definition->objectCount; ++k) {
    if (Status status = ReadObjectSection(game, board.random, ini, k); !status.ok()) return status;
  }
  ObjectCensus census;
  if (Status status = CheckObjectsTogether(game, census); !status.ok()) return status;
  if (Status status = PlaceStartCards(game); !status.ok()) return status;
  if (Status status = CheckDeckBalance(game, census); !status.ok()) return status;
  if (Status status = DealRemainingCards(game); !status.ok()) return status;
  if (Status status = ReadEvents(game, ini); !status.ok()) return status;
  // Covered cards are locked, and uncovered ones face up, from the deal on.
  ApplyCovering(game);
  return Status::Ok();
}

}  // namespace

std::string_view ScriptGameName(std::string_view fileName) {
  return fileName.substr(
      0, fileName.size() > kScriptExtension.size() ? fileName.size() - kScriptExtension.size() : 0);
}

std::filesystem::path ScriptFolder(const std::filesystem::path& dataFolder) {
  return dataFolder / kScriptFolder;
}

Status LoadGameScript(Board& board, Host& host, const IniFile& script, std::string_view fileName) {
  ResetBoard(board, host, fileName);
  if (Status status = ReadAndDeal(board, script); !status.ok()) {
    // A partly read script is no game: nothing of it may be drawn, played or dealt again.
    EditDefinition(board.game).objectCount = 0;
    board.game.position = Position{};
    board.game.dealNumber.reset();
    return status;
  }
  FinishLoad(board, host);
  return Status::Ok();
}

Status LoadGameScript(Board& board, Host& host, const std::filesystem::path& scriptFolder,
                      std::string_view fileName) {
  // A name that could leave the folder reads as a missing file.
  IniFile script;
  if (IsPlainFileName(fileName)) script.Load(scriptFolder / fileName);
  return LoadGameScript(board, host, script, fileName);
}

}  // namespace tarnwick
