// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_folder.h"

#include <unistd.h>

#include <string>

namespace tarnwick::bench {

std::filesystem::path PrepareProgramFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(pattern.data());
  const std::filesystem::path dist = TARNWICK_DIST_DIR;
  for (const char* folder : {"cards", "Background", "Suit", "Script"}) {
    std::filesystem::create_directory_symlink(dist / folder, dir / folder);
  }
  return dir;
}

}  // namespace tarnwick::bench
