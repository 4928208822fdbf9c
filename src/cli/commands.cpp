// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "base/clock.h"
#include "base/file_names.h"
#include "base/safe_file.h"
#include "cli/game_session.h"
#include "cli/lint.h"
#include "cli/open_game.h"
#include "cli/options.h"
#include "cli/play_session.h"
#include "engine/ini_file.h"
#include "engine/script_loader.h"
#include "library/catalogue.h"
#include "solver/solver.h"

namespace tarnwick::cli {

namespace {

constexpr uint32_t kCheckSeed = 1;

// True, with the loader's message on stderr as its box shows it, when the load failed.
bool LoadFailed(const Status& loaded) {
  if (!loaded.ok()) std::fprintf(stderr, "%s\n", loaded.message().c_str());
  return !loaded.ok();
}

}  // namespace

int UsageError(const std::string& problem) {
  std::fprintf(stderr,
               "tarnwick-cli: %s\n"
               "usage: tarnwick-cli check [FILE...]\n"
               "       tarnwick-cli lint FILE...\n"
               "       tarnwick-cli deal FILE [--seed N]\n"
               "       tarnwick-cli play FILE --seed N [--card-size S] [--card-set C]"
               " [--type-dy D] [--origin X,Y]\n"
               "       tarnwick-cli play --position SAVE [--seed N] [card options]\n"
               "       tarnwick-cli solve FILE --seed N [--seconds S] [--nodes K]"
               " [--memory MB] [--explain] [card options]\n"
               "       tarnwick-cli solve --position SAVE... [--seconds S] [--nodes K]"
               " [--memory MB] [--explain]\n"
               "       tarnwick-cli winrate FILE... --seeds A-B [--jobs J] [--seconds S]"
               " [--nodes K] [--memory MB] [--csv]\n"
               "       tarnwick-cli autoplay FILE... --seeds A-B [--jobs J] [--seconds S]"
               " [--nodes K] [--memory MB] [--csv] [--verbose]\n"
               "       tarnwick-cli --help\n",
               problem.c_str());
  return kExitUsage;
}

int RunHelp() {
  std::printf(
      "tarnwick-cli: the rules engine of Tarnwick without a window\n"
      "  check [FILE...]            load and deal each script\n"
      "  lint FILE...               check, with warnings about doubtful keys\n"
      "  deal FILE [--seed N]       the saved-game text of a fresh deal\n"
      "  play FILE --seed N         replay press and release lines read from stdin\n"
      "  play --position SAVE       the same from a saved game\n"
      "  solve FILE --seed N        won, lost or unknown, and the lines that win\n"
      "  solve --position SAVE...   the same for saved games\n"
      "  winrate FILE... --seeds A-B\n"
      "                             solve every deal of the seeds: one line per game\n"
      "  autoplay FILE... --seeds A-B\n"
      "                             play every deal by the hints alone: one line per game\n"
      "Search caps (solve, winrate, autoplay):\n"
      "  --seconds S   time for one deal (default %g; autoplay: for one hint, %g)\n"
      "  --nodes K     positions for one deal (default %lld; autoplay: for one hint)\n"
      "  --memory MB   memory of the search: for solve, one search (default %lld MB); for\n"
      "                winrate and autoplay, all their jobs together, shared out evenly\n"
      "                (default half of this machine's memory)\n"
      "  --explain     solve: say on stderr which search plays the game, the compiled\n"
      "                rule model or the engine itself, and why\n"
      "winrate, autoplay:\n"
      "  --jobs J      deals played at once (default the smaller of the cores and the\n"
      "                number of default-sized searches the memory cap holds)\n"
      "  --csv         comma-separated figures\n"
      "  --verbose     autoplay: one line per deal too\n",
      solver::Budget{}.seconds, solver::kHintBudget.seconds,
      static_cast<long long>(solver::Budget{}.positions),
      static_cast<long long>(solver::Budget{}.memoryBytes >> 20));
  return kExitOk;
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
  std::string text;
  ReadFileSafely(path, IniFile::kMaxFileBytes, &text);  // empty when it cannot be read
  return text;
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
  std::optional<CommandOptions> options = ParseOptions(args, kSeedOption, &problem);
  if (!options) return UsageError(problem);
  GameSession session(stdout);
  if (LoadFailed(
          StartGame(session, options->files[0], options->seed.value_or(MillisecondTick())))) {
    return kExitFailed;
  }
  std::string text = SavedText(*session.board);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitOk;
}

int RunPlay(const std::vector<std::string>& args, std::FILE* in) {
  std::string problem;
  std::optional<CommandOptions> options =
      ParseOptions(args, kSeedOption | kLayoutOptions | kPositionOption, &problem);
  if (!options) return UsageError(problem);
  if (!options->seed && !options->position) return UsageError("play needs --seed N");

  GameSession session(stdout);
  if (LoadFailed(OpenGame(session, *options, options->files[0]))) return kExitFailed;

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
