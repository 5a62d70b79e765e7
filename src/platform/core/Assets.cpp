/*
 * Finds shipped files relative to the running program, not the working directory, by way of
 * Linux's `/proc/self/exe`. Paths from `ListAssetFiles` keep the folder prefix, so they can go
 * straight to `ReadAssetFile`.
 */
#include "platform/core/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sky {
namespace {

std::filesystem::path AssetPath(std::string_view path) {
  // The build links assets/ into the folder of the programs.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  return folder / path;
}

}  // namespace

std::string ReadAssetFile(std::string_view path) {
  std::ifstream file(AssetPath(path), std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read " + AssetPath(path).string());
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> ListAssetFiles(const std::string& folder) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(AssetPath(folder))) {
    paths.push_back(folder + "/" + entry.path().filename().string());
  }
  // Directory iteration has no specified order. Subfolders are listed by name but not entered.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace sky
