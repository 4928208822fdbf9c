// The host of the solver's private boards: silent, and it remembers a win.
#pragma once

#include "engine/host.h"

namespace tarnwick::solver {

class SolverHost : public Host {
 public:
  void ShowMessage(std::string_view, MessageIcon) override {}
  bool AskYesNo(std::string_view) override { return false; }
  void Beep() override {}
  void InvalidateBoardArea() override {}
  void InvalidateClientArea() override {}
  void SetWindowTitle(std::string_view) override {}
  void RestartClock() override {}
  void ShowElapsedTime(const ElapsedTime&) override {}
  void PostRestart() override {}
  void GameWon() override { won = true; }

  bool won = false;
};

}  // namespace tarnwick::solver
