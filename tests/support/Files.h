#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zelvanta::testing {

// A whole file's bytes, or empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace zelvanta::testing
