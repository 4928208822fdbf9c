// Writing a whole file so that a crash or a full disk never leaves it half written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick {

// Writes contents to a temporary file in the target's folder, flushes it to the disk and
// renames it over path, replacing any existing file. Returns false when any step fails;
// the old file is then untouched and the temporary file removed.
bool WriteFileSafely(const std::filesystem::path& path, std::string_view contents);

}  // namespace tarnwick
