// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/deal_range.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "cli/commands.h"

namespace tarnwick::cli {

void ShareOutDeals(size_t count, int jobs, const std::function<void(GameSession&, size_t)>& work) {
  std::atomic<size_t> next{0};
  auto worker = [&] {
    GameSession session(stderr);
    for (size_t k = next++; k < count; k = next++) work(session, k);
  };
  std::vector<std::thread> threads;
  const size_t threadCount = std::min<size_t>(static_cast<size_t>(std::max(jobs, 1)), count);
  for (size_t t = 0; t < threadCount; ++t) threads.emplace_back(worker);
  for (std::thread& thread : threads) thread.join();
}

std::optional<std::string> NameOfGame(const std::string& script, uint32_t firstSeed) {
  GameSession first(stderr);
  if (Status loaded = StartGame(first, script, firstSeed); !loaded.ok()) {
    std::fprintf(stderr, "%s: %s\n", script.c_str(), loaded.message().c_str());
    return std::nullopt;
  }
  return first.board->game.definition->name.str();
}

int ForEachGame(
    const CommandOptions& options,
    const std::function<void(const std::string& script, const std::string& name)>& measure) {
  bool anyFailed = false;
  for (const std::string& script : options.files) {
    const std::optional<std::string> name = NameOfGame(script, options.seeds->first);
    if (!name) {
      anyFailed = true;
      continue;
    }
    measure(script, *name);
    std::fflush(stdout);
  }
  return anyFailed ? kExitFailed : kExitOk;
}

namespace {

// What one job needs besides its search: its board and the compiled game.
constexpr int64_t kJobOverheadBytes = int64_t{32} << 20;

int64_t TotalMemory(const BudgetOptions& options) {
  if (options.memoryMegabytes) return *options.memoryMegabytes << 20;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return int64_t{2} << 30;
  return static_cast<int64_t>(pages) * pageSize / 2;
}

}  // namespace

JobPlan PlanJobs(const CommandOptions& options, solver::Budget budget) {
  const int64_t total = TotalMemory(options.budget);
  const int64_t perJob = budget.memoryBytes + kJobOverheadBytes;
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const int jobs =
      options.jobs.value_or(static_cast<int>(std::clamp<int64_t>(total / perJob, 1, cores)));
  const int64_t share = std::max<int64_t>(total / jobs - kJobOverheadBytes, int64_t{16} << 20);
  budget.memoryBytes = options.budget.memoryMegabytes ? share : std::min(budget.memoryBytes, share);
  return JobPlan{jobs, budget};
}

}  // namespace tarnwick::cli
