#include "platform/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sky {

std::string ReadAssetFile(std::string_view path) {
  // The build links assets/ into the folder of the programs.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  std::ifstream file(folder / path, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read " + (folder / path).string());
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace sky
