#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RunLocal.h"

namespace sky {

/// Things that content makes and the game asks for by name: templates, sounds, pictures, settings.
/// Each is made when it is first asked for.
///
///     Assets<AudioClip>::Register("Sounds/Alert", MakeAlert);
///     std::shared_ptr<AudioClip> clip = Assets<AudioClip>::Load("Sounds/Alert");
template <class T>
class Assets {
 public:
  using Factory = std::function<std::shared_ptr<T>()>;

  static void Register(std::string name, Factory make) { (*entries)[std::move(name)] = {std::move(make), nullptr}; }
  static void Register(std::string name, T value) {
    Register(std::move(name), [shared = std::make_shared<T>(std::move(value))] { return shared; });
  }

  /// Null when there is no asset of that name.
  static std::shared_ptr<T> Load(std::string_view name) {
    const auto found = entries->find(name);
    if (found == entries->end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.made) entry.made = entry.make();
    return entry.made;
  }

  /// Every asset whose name starts with `folder` + "/", in the order of their names.
  static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> all;
    for (const auto& [name, entry] : *entries) {
      if (name.starts_with(folder + "/")) all.push_back(Load(name));
    }
    return all;
  }

  /// Lets go of what nobody else holds; it is made again when next asked for.
  static void UnloadUnused() {
    for (auto& [name, entry] : *entries) {
      if (entry.made.use_count() == 1) entry.made.reset();
    }
  }

 private:
  struct Entry {
    Factory make;
    std::shared_ptr<T> made;
  };

  static inline RunLocal<std::map<std::string, Entry, std::less<>>> entries;
};

/// The text of a shipped file, by its path under assets/. Throws when it cannot be read.
std::string ReadAssetFile(std::string_view path);
/// The paths under assets/ of the files in one of its folders, sorted.
std::vector<std::string> ListAssetFiles(const std::string& folder);

}  // namespace sky
