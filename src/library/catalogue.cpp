// A script summary reads only these keys of a game script:
//   [MAIN]      AMOUNT_DECKS   text; its leading digits are the deck count (default "1")
//               OBJECTS        integer; -1 or not positive: no objects are counted
//   [OBJECT_k]  TYPE           for k = 1 .. OBJECTS: STOCK, WASTE, FOUNDATION, TABLEAU,
//                              CELL or RESERVE, matched with case; anything else counts
//                              nowhere
#include "library/catalogue.h"

#include <algorithm>
#include <filesystem>

#include "base/file_names.h"
#include "base/leading_digits.h"
#include "engine/board.h"
#include "engine/ini_file.h"
#include "engine/script_loader.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

int32_t* CountFor(CatalogueEntry& entry, std::string_view type) {
  if (type == "STOCK") return &entry.stocks;
  if (type == "WASTE") return &entry.wastes;
  if (type == "FOUNDATION") return &entry.foundations;
  if (type == "TABLEAU") return &entry.tableaus;
  if (type == "CELL") return &entry.cells;
  if (type == "RESERVE") return &entry.reserves;
  return nullptr;
}

}  // namespace

void ScanScriptCatalogue(ScriptCatalogue& catalogue) {
  if (catalogue.scanned) return;
  catalogue.scanned = true;

  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator entries(kScriptFolder, error);
  if (error) return;
  for (const fs::directory_entry& entry : entries) {
    std::string name = entry.path().filename().string();
    if (HasExtension(name, kScriptExtension) && entry.is_regular_file(error)) names.push_back(name);
  }
  // Ordered by the game names, which the extension would disturb ("A-b" after "A").
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return FileNameLess(ScriptGameName(a), ScriptGameName(b));
  });
  for (const std::string& name : names) ReadScriptSummary(catalogue, name);
}

void ReadScriptSummary(ScriptCatalogue& catalogue, std::string_view fileName) {
  if (catalogue.entries.size() >= kMaxCatalogueEntries) return;

  CatalogueEntry entry;
  entry.name = std::string(ScriptGameName(fileName));
  IniFile script;
  script.Load(ScriptPath(fileName));
  entry.decks = ParseLeadingDigits(script.GetString("MAIN", "AMOUNT_DECKS", "1"));
  // No valid script has more objects; the bound keeps a broken count from stalling the scan.
  int32_t objects = std::min(script.GetInt("MAIN", "OBJECTS", -1), kMaxScriptObjects);
  for (int32_t k = 1; k <= objects; ++k) {
    std::string type = script.GetString("OBJECT_" + std::to_string(k), "TYPE", "ERROR");
    if (int32_t* count = CountFor(entry, type)) ++*count;
  }
  catalogue.entries.push_back(std::move(entry));
}

int FindCatalogueEntry(const ScriptCatalogue& catalogue, std::string_view name) {
  for (size_t i = 0; i < catalogue.entries.size(); ++i) {
    if (catalogue.entries[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace tarnwick
