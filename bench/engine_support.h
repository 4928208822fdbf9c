// Shared pieces of the engine benchmarks: a silent Host and the shipped data folder.
#pragma once

#include <filesystem>

#include "engine/host.h"

namespace tarnwick::bench {

class SilentHost : public Host {
 public:
  void ShowMessage(std::string_view, MessageIcon) override {}
  bool AskYesNo(std::string_view) override { return false; }
  void Beep() override {}
  void InvalidateBoardArea() override {}
  void InvalidateClientArea() override {}
  void SetWindowTitle(std::string_view) override {}
  void RestartClock() override {}
  void ShowElapsedTime(const ElapsedTime&) override {}
  void PostRestart() override { restartPosted = true; }
  bool restartPosted = false;
};

// The scripts of the shipped data folder.
inline std::filesystem::path ShippedScripts() {
  return std::filesystem::path(TARNWICK_SHIPPED_DATA_DIR) / "Script";
}

}  // namespace tarnwick::bench
