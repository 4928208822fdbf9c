#include "cli/commands.h"

#include <fstream>
#include <iterator>

#include "base/clock.h"
#include "base/file_names.h"
#include "cli/game_session.h"
#include "cli/lint.h"
#include "cli/options.h"
#include "cli/play_session.h"
#include "engine/script_loader.h"
#include "library/catalogue.h"
#include "view/layout.h"

namespace tarnwick::cli {

namespace {

constexpr uint32_t kCheckSeed = 1;

// The first load of deal and play: the loader's message goes to stderr, as its box shows it.
bool StartOrReport(GameSession& session, const PlayOptions& options) {
  Status loaded = StartGame(session, options.script, options.seed.value_or(MillisecondTick()));
  if (!loaded.ok()) std::fprintf(stderr, "%s\n", loaded.message().c_str());
  return loaded.ok();
}

}  // namespace

int UsageError(const std::string& problem) {
  std::fprintf(stderr,
               "tarnwick-cli: %s\n"
               "usage: tarnwick-cli check [FILE...]\n"
               "       tarnwick-cli lint FILE...\n"
               "       tarnwick-cli deal FILE [--seed N]\n"
               "       tarnwick-cli play FILE --seed N [--card-size S] [--card-set C]"
               " [--type-dy D] [--origin X,Y]\n",
               problem.c_str());
  return kExitUsage;
}

int RunCheck(const std::vector<std::string>& args) {
  std::vector<std::string> scripts = args.empty() ? ListScriptFiles(RunScriptFolder()) : args;
  bool anyFailed = false;
  for (const std::string& script : scripts) {
    GameSession session(stdout);
    Status loaded = StartGame(session, script, kCheckSeed);
    if (loaded.ok()) {
      std::printf("%s: ok\n", script.c_str());
    } else {
      anyFailed = true;
      std::printf("%s: %s\n", script.c_str(), loaded.message().c_str());
    }
  }
  return anyFailed ? kExitFailed : kExitOk;
}

namespace {

// The text of a script named as the commands take it: a name in Script/, or a path; empty
// when it cannot be read.
std::string ReadScriptText(const std::string& script) {
  std::filesystem::path path =
      IsScriptPath(script) ? std::filesystem::path(script) : RunScriptFolder() / script;
  if (!IsScriptPath(script) && !IsPlainFileName(script)) return {};
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int RunLint(const std::vector<std::string>& args) {
  if (args.empty()) return UsageError("lint needs a script");
  bool anyFailed = false;
  bool anyWarned = false;
  for (const std::string& script : args) {
    GameSession session(stdout);
    Status loaded = StartGame(session, script, kCheckSeed);
    std::vector<LintWarning> warnings =
        LintScript(ReadScriptText(script), loaded.ok() ? session.board.get() : nullptr);
    for (const LintWarning& warning : warnings) {
      if (warning.line > 0) {
        std::printf("%s:%d: warning: %s\n", script.c_str(), warning.line, warning.text.c_str());
      } else {
        std::printf("%s: warning: %s\n", script.c_str(), warning.text.c_str());
      }
    }
    anyWarned = anyWarned || !warnings.empty();
    anyFailed = anyFailed || !loaded.ok();
    std::printf("%s: %s\n", script.c_str(), loaded.ok() ? "ok" : loaded.message().c_str());
  }
  if (anyFailed) return kExitFailed;
  return anyWarned ? kExitWarnings : kExitOk;
}

int RunDeal(const std::vector<std::string>& args) {
  std::string problem;
  std::optional<PlayOptions> options = ParseOptions(args, false, &problem);
  if (!options) return UsageError(problem);
  GameSession session(stdout);
  if (!StartOrReport(session, *options)) return kExitFailed;
  std::string text = SavedText(*session.board);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitOk;
}

int RunPlay(const std::vector<std::string>& args, std::FILE* in) {
  std::string problem;
  std::optional<PlayOptions> options = ParseOptions(args, true, &problem);
  if (!options) return UsageError(problem);
  if (!options->seed) return UsageError("play needs --seed N");

  GameSession session(stdout);
  Board& board = *session.board;
  Settings settings;  // the other appearance settings keep their defaults: rounded corners
  settings.cardSize = static_cast<CardSize>(options->cardSize);
  settings.cardSet = static_cast<CardSet>(options->cardSet);
  settings.typeDy = options->typeDy;
  ApplyCardSettings(board.layout, settings);
  board.layout.originX = options->originX;
  board.layout.originY = options->originY;
  if (!StartOrReport(session, *options)) return kExitFailed;

  PlaySession play(session, stdout);
  std::string line;
  int lineNumber = 0;
  for (int c = std::fgetc(in);; c = std::fgetc(in)) {
    if (c == EOF || c == '\n') {
      if (c != EOF || !line.empty()) play.RunLine(line, ++lineNumber);
      line.clear();
      if (c == EOF) break;
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  return kExitOk;
}

}  // namespace tarnwick::cli
