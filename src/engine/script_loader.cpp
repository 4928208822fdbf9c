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

#include <string>

#include "engine/deal.h"
#include "engine/history.h"
#include "engine/ini_file.h"
#include "engine/script_errors.h"
#include "base/file_names.h"
#include "engine/script_keywords.h"
#include "engine/script_sections.h"

namespace tarnwick {

namespace {

constexpr std::string_view kMain = "MAIN";
constexpr std::string_view kProductName = "Tarnwick";
constexpr int kMaxEventObjects = kMaxObjects;

// ---- [MAIN] --------------------------------------------------------------------------

bool ReadMain(Board& board, Host& host, const IniFile& ini) {
  std::string name = ini.GetString(kMain, "NAME", "");
  if (name.empty()) {
    ShowKeyError(host, "NAME", kMain, " is absent!");
    return false;
  }
  board.name = TextBuffer(name);

  int32_t objects = ini.GetInt(kMain, "OBJECTS", -1);
  if (objects == -1) {
    ShowKeyError(host, "OBJECTS", kMain, " not found!");
    return false;
  }
  if (objects < 1 || objects > kMaxScriptObjects) {
    ShowScriptError(host, "OBJECTS value in section MAIN incorrect!");
    return false;
  }
  board.objectCount = objects;

  int32_t decks = ini.GetInt(kMain, "AMOUNT_DECKS", 1);
  if (decks != 1 && decks != 2) {
    ShowKeyError(host, "AMOUNT_DECKS", kMain, " is incorrect (must to be 1 or 2)!");
    return false;
  }
  board.amountDecks = decks;

  int32_t suits = 0;
  if (!MatchKeyword(keywords::kSuitSets, ini.GetString(kMain, "SUITS", "USUAL"), suits)) {
    ShowKeyError(host, "SUITS", kMain, " is incorrect!");
    return false;
  }
  BuildDeck(board, static_cast<SuitSet>(suits));
  ShuffleDeck(board);

  if (!MatchKeyword(keywords::kYesNo, ini.GetString(kMain, "CARDS WRAP ON TABLEAU", "NO"),
                    board.cardsWrapOnTableau)) {
    ShowKeyError(host, "CARDS WRAP ON TABLEAU", kMain, " is incorrect!");
    return false;
  }

  int32_t helpId = ini.GetInt(kMain, "HELP_ID", 0);
  if (helpId == 0) {
    ShowKeyError(host, "HELP_ID", kMain, " is incorrect (must to be 1 or high)!");
    return false;
  }
  board.helpId = helpId;
  return true;
}

// ---- Checks across objects -----------------------------------------------------------

struct ObjectCensus {
  int stocks = 0;
  int wasteTargets = 0;  // wastes and objects marked IS_WASTE
};

// A base card is written into the bottom slot, so an object that wishes one must be dealt
// cards and must not hold start cards or a put-first fill that the base card would replace.
bool CheckObjectsTogether(const Board& board, Host& host, ObjectCensus& census) {
  for (int i = 0; i < board.objectCount; ++i) {
    const BoardObject& object = board.objects[i];
    if (object.type == ObjectType::kStock) ++census.stocks;
    if (object.type == ObjectType::kWaste || object.isWaste) ++census.wasteTargets;
    if (!object.putBaseCard) continue;
    if (object.amountCards == 0) {
      ShowObjectError(host, i, "No card for put base card!");
      return false;
    }
    if (object.startCards[0].rank != 0 || object.isPutFirst) {
      ShowObjectError(host, i, "Base card can not be combined with start cards or IS_PUT_FIRST!");
      return false;
    }
  }
  if (census.stocks > 1) {
    ShowScriptError(host, "Found more than 1 STOCK object");
    return false;
  }
  return true;
}

// Without a stock the objects must take the whole deck; with one, something must receive
// its deals.
bool CheckDeckBalance(const Board& board, Host& host, const ObjectCensus& census) {
  if (census.stocks == 0) {
    int wanted = 0;
    for (int i = 0; i < board.objectCount; ++i) {
      wanted += board.objects[i].amountCards + CountCards(board.objects[i]);
    }
    if (wanted != board.amountDecks * kCardsPerDeck) {
      ShowScriptError(host, "STOCK object not found!");
      return false;
    }
  } else if (census.wasteTargets == 0) {
    ShowScriptError(host, "WASTE object not found!");
    return false;
  }
  return true;
}

// ---- Events --------------------------------------------------------------------------

// Events are read until the first EVENT_e_TYPE that names no event type; every target
// starts disabled until the first evaluation.
bool ReadEvents(Board& board, Host& host, const IniFile& ini) {
  for (int e = 1; e <= kMaxEvents; ++e) {
    ObjectEvent& event = board.events[e - 1];
    std::string type = ini.GetString(kMain, NumberedKey("EVENT_", e, "_TYPE"), "");
    if (!MatchKeyword(keywords::kEventTypes, type, event.type)) return true;

    std::string prefix = NumberedKey("EVENT_", e, "_OBJECT_INDEX_");
    int listed = 0;
    for (int j = 1; j <= kMaxEventObjects; ++j) {
      int32_t number = ini.GetInt(kMain, NumberedKey(prefix, j), 0);
      if (number == 0) break;
      if (number < 1 || number > board.objectCount) {
        ShowScriptError(host, "Event error! Invalid index.");
        return false;
      }
      event.objects[j - 1] = number;
      ++listed;
    }
    if (listed == 0) {
      ShowScriptError(host, "Object index for events not found!");
      return false;
    }

    int32_t target = ini.GetInt(kMain, NumberedKey("EVENT_", e, "_TARGET_OBJECT_INDEX"), 0);
    if (target < 1 || target > board.objectCount) {
      ShowScriptError(host, "Event error! Invalid target index.");
      return false;
    }
    event.target = target;
    board.objects[target - 1].isDisabled = true;
  }
  return true;
}

// ---- The load ------------------------------------------------------------------------

void ResetBoard(Board& board, Host& host, std::string_view fileName) {
  for (BoardObject& object : board.objects) object = BoardObject{};
  for (ObjectEvent& event : board.events) event = ObjectEvent{};
  for (Card& card : board.dragCards) card = Card{};
  board.isGameLoaded = false;
  board.name = TextBuffer();
  board.scriptName = TextBuffer(ScriptGameName(fileName));
  host.SetWindowTitle(kProductName);
  ResetHistory(board);
  board.stockStep = 1;
}

void FinishLoad(Board& board, Host& host) {
  ResetHistory(board);
  TakeSnapshot(board);
  board.isGameLoaded = true;
  board.elapsed = ElapsedTime{};
  host.RestartClock();
  host.ShowElapsedTime(board.elapsed);
  TextBuffer title(kProductName);
  title.Append(" [");
  title.Append(board.name);
  title.Append("]");
  host.SetWindowTitle(title.view());
  host.InvalidateBoardArea();
}

// Everything between the reset and the finish; false at the first rejected value.
bool ReadAndDeal(Board& board, Host& host, const IniFile& ini) {
  if (!ReadMain(board, host, ini)) return false;
  for (int k = 1; k <= board.objectCount; ++k) {
    if (!ReadObjectSection(board, host, ini, k)) return false;
  }
  ObjectCensus census;
  return CheckObjectsTogether(board, host, census) && PlaceStartCards(board, host) &&
         CheckDeckBalance(board, host, census) && DealRemainingCards(board, host) &&
         ReadEvents(board, host, ini);
}

}  // namespace

std::string ScriptPath(std::string_view fileName) {
  std::string path(kScriptFolder);
  path += '/';
  path += fileName;
  return path;
}

std::string_view ScriptGameName(std::string_view fileName) {
  return fileName.substr(0, fileName.size() > kScriptExtension.size()
                                ? fileName.size() - kScriptExtension.size()
                                : 0);
}

bool LoadGameScript(Board& board, Host& host, std::string_view fileName) {
  ResetBoard(board, host, fileName);

  // A name that could leave Script/ reads as a missing file.
  IniFile ini;
  if (IsPlainFileName(fileName)) ini.Load(ScriptPath(fileName));

  if (!ReadAndDeal(board, host, ini)) {
    // A partly read script is no game: nothing of it may be drawn or played.
    board.objectCount = 0;
    return false;
  }
  FinishLoad(board, host);
  return true;
}

}  // namespace tarnwick
