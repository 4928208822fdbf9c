// IniFile: our reader of INI-style text (scripts, settings, saved games).
//
// Grammar accepted (each file is parsed once, into memory):
//   file    := [BOM] line*      lines end with LF, CR LF or a lone CR; a UTF-8 byte-order
//                               mark (EF BB BF) before the first line is skipped
//   line    := '[' name ']' | key '=' value | anything else (ignored)
//   Blanks around the section name, the key, the equals sign and the value are ignored.
//   Section and key names match without regard to ASCII case. The first occurrence of a
//   section, and of a key within it, wins. Values are cut to kMaxValue characters.
//   Integers are a signed decimal prefix of the value (none gives 0); an absent key, and
//   for integers an empty value, gives the caller's default.
// Bytes are kept as they are; nothing is decoded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tarnwick {

class IniFile {
 public:
  static constexpr size_t kMaxValue = 4095;

  // Reads and parses a file; false when it cannot be read (the IniFile is then empty).
  bool Load(const std::filesystem::path& path);
  // Parses text already in memory.
  void Parse(std::string_view text);

  bool HasKey(std::string_view section, std::string_view key) const;
  // The value, or fallback when the key is absent.
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback) const;
  // The signed decimal prefix of the value (0 when none); fallback when absent or empty.
  int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const;

 private:
  struct Impl;
  std::shared_ptr<const Impl> impl_;
};

}  // namespace tarnwick
