// SPDX-License-Identifier: GPL-3.0-or-later
// Deals of a seed range shared out among threads, for the commands that play many.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "cli/game_session.h"
#include "cli/options.h"
#include "solver/solver.h"

namespace tarnwick::cli {

// Calls work(session, k) once for every k from 0 to count - 1, on `jobs` threads, each
// with a session of its own. The order among threads is not given: each call should write
// its result in a place of its own.
void ShareOutDeals(size_t count, int jobs, const std::function<void(GameSession&, size_t)>& work);

// The first deal of script tells whether it loads at all, and gives the game's name:
// the name, or nothing after the loader's message on stderr.
std::optional<std::string> NameOfGame(const std::string& script, uint32_t firstSeed);

// Runs measure(script, name) for each script of the options that loads, in order, with
// the game's name; returns the exit status: kExitFailed when a script did not load.
int ForEachGame(
    const CommandOptions& options,
    const std::function<void(const std::string& script, const std::string& name)>& measure);

// How many deals run at once, and the budget of each search.
struct JobPlan {
  int jobs = 1;
  solver::Budget budget;
};

// The jobs share the memory cap (--memory, or half of this machine's memory): without
// --jobs, as many searches of `budget`'s size as it holds, never more than the cores;
// each job's search gets its share of the cap, at most `budget`'s own unless --memory
// was given.
JobPlan PlanJobs(const CommandOptions& options, solver::Budget budget);

}  // namespace tarnwick::cli
