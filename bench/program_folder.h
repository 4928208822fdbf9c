// SPDX-License-Identifier: GPL-3.0-or-later
// The ready-to-run folder the window benchmarks start the program from: a temporary
// folder holding links to the build's data, as the program expects it.
#pragma once

#include <filesystem>

namespace tarnwick::bench {

// Makes the folder; the caller removes it.
std::filesystem::path PrepareProgramFolder();

}  // namespace tarnwick::bench
