#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

/// A set of objects that are loaded and destroyed together.
class Scene final : public Object {
 public:
  explicit Scene(std::string sceneName);

  const std::string& Name() const { return root->name; }
  /// The hidden object whose children are the scene's top objects. It never moves and has no components.
  GameObject& Root() const { return *root; }

 private:
  std::unique_ptr<GameObject> root;
};

enum class LoadMode {
  Single,    ///< replaces every loaded scene and becomes the active one
  Additive,  ///< joins the loaded scenes
};

/// A load or unload under way. It is carried out at the end of the frame in which it was asked for.
struct SceneOperation {
  bool isDone = false;
  Ref<Scene> scene;  ///< the loaded scene, once done

  float Progress() const { return isDone ? 1 : 0; }
};

namespace Scenes {

inline constexpr int NO_BUILD_INDEX = -1;

/// `build` gets the scene's root and creates the top objects as its children.
void Register(std::string name, Builder build, int buildIndex = NO_BUILD_INDEX);
bool Exists(std::string_view name);

/// Null, with an error in the log, when there is no such scene.
/// Adding a scene that is already loaded or loading gives that scene, never a second copy.
std::shared_ptr<const SceneOperation> Load(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<const SceneOperation> Load(int buildIndex, LoadMode mode = LoadMode::Single);
/// Null for the only loaded scene, which cannot be unloaded.
std::shared_ptr<const SceneOperation> Unload(Scene& scene);

/// The loaded scenes, oldest first.
int Count();
Scene& At(int index);
Scene* Find(std::string_view name);
Scene* Find(int buildIndex);

/// Where new objects go. Before the first load it is the lasting scene.
Scene& Active();
void SetActive(Scene& scene);

/// Moves the top object that `object` hangs under to the lasting scene, which no load replaces.
void KeepAcrossLoads(GameObject& object);

Event<Scene&>& OnLoaded();
/// With the scene's name.
Event<const std::string&>& OnUnloaded();

/// The roots of the lasting scene and of each loaded one.
std::vector<GameObject*> Roots();
/// The first active object of that name in any scene, or null.
GameObject* FindObject(std::string_view name);

/// Walks every scene: for set-up and tools, not for each frame.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
  std::vector<T*> all;
  for (GameObject* root : Roots()) {
    for (T* found : root->GetAllInChildren<T>(includeInactive)) all.push_back(found);
  }
  return all;
}

template <class T>
T* FindFirst(bool includeInactive = false) {
  const std::vector<T*> all = FindAll<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

// For the frame loop.
/// Whether loads or unloads wait to be carried out.
bool HasRequests();
void CarryOutRequests();
void DestroyEverything();

}  // namespace Scenes
}  // namespace sky
