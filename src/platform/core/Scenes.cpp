/*
 * Loads and unloads scenes by request. Load and Unload only queue a Request and hand back its
 * operation; CarryOutRequests later works through the queue in order, tearing down scenes and
 * building new ones with the registered builders. All of it shares one run-local State, in which
 * the lasting scene stands apart from the loaded list, so that replacing scenes leaves it alone.
 */
#include "platform/core/Scenes.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <map>

#include "platform/core/Lifecycle.h"

namespace sky {

Scene::Scene(std::string sceneName) : root(Lifecycle::CreateRoot(std::move(sceneName))) {}

namespace Scenes {
namespace {

enum class Step { Replace, Add, Remove };

struct Request {
  std::string name;
  Step step;
  // Shared between the queue and the caller, who can watch it for the result. Dropping the
  // caller's pointer does not cancel the request.
  std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
};

struct State {
  std::map<std::string, Builder, std::less<>> builders;
  std::map<int, std::string> namesByBuildIndex;
  Scene lasting{"Lasting"};
  std::vector<std::unique_ptr<Scene>> loaded;
  Ref<Scene> active;
  std::vector<Request> requests;
  Event<Scene&> onLoaded;
  Event<const std::string&> onUnloaded;
};

RunLocal<State> state;

std::shared_ptr<const SceneOperation> Ask(std::string_view name, Step step) {
  return state->requests.emplace_back(Request{std::string(name), step}).operation;
}

void Remove(Scene& scene) {
  // Copied, because the scene that holds the name is gone by the time the handlers get it.
  const std::string name = scene.Name();
  Lifecycle::TearDown(scene.Root());
  const auto place = std::ranges::find(state->loaded, &scene, &std::unique_ptr<Scene>::get);
  // Taken out of the list before it is destroyed, so that no destructor can find the dying scene
  // there.
  std::unique_ptr<Scene> removed = std::move(*place);
  state->loaded.erase(place);
  removed.reset();
  RunGuarded(name, [&] { state->onUnloaded.Raise(name); });
}

// Reads the last scene afresh each time, because Remove takes it out of the list.
void RemoveAll() {
  while (!state->loaded.empty()) Remove(*state->loaded.back());
}

Scene& Add(const std::string& name) {
  // The scene joins the list before it is built, so Find already gives it while its builder runs.
  Scene& scene = *state->loaded.emplace_back(std::make_unique<Scene>(name));
  RunGuarded(name, [&] {
    Lifecycle::Build(scene.Root(), state->builders.at(name));
    state->onLoaded.Raise(scene);
  });
  return scene;
}

// Replace empties the list first, so Find then gives nothing and the scene is built anew even if
// it was loaded before. Add reuses a loaded scene: two queued adds of one name build it once, and
// both operations get that scene. Removing a scene that is already gone does nothing, yet still
// counts as done.
void CarryOut(const Request& request) {
  if (request.step == Step::Replace) RemoveAll();
  Scene* scene = Find(request.name);
  if (request.step != Step::Remove) {
    request.operation->scene = scene ? *scene : Add(request.name);
  } else if (scene) {
    Remove(*scene);
  }
  request.operation->isDone = true;
}

}  // namespace

void Register(std::string name, Builder build, int buildIndex) {
  if (buildIndex != NO_BUILD_INDEX) state->namesByBuildIndex[buildIndex] = name;
  state->builders[std::move(name)] = std::move(build);
}

bool Exists(std::string_view name) { return state->builders.contains(name); }

std::shared_ptr<const SceneOperation> Load(std::string_view name, LoadMode mode) {
  // Checked here so that Add can rely on finding the builder later: builders are replaced but
  // never taken out.
  if (Exists(name)) return Ask(name, mode == LoadMode::Single ? Step::Replace : Step::Add);
  Log::Error(fmt::format("There is no scene named \"{}\"", name));
  return nullptr;
}

std::shared_ptr<const SceneOperation> Load(int buildIndex, LoadMode mode) {
  const auto found = state->namesByBuildIndex.find(buildIndex);
  if (found != state->namesByBuildIndex.end()) return Load(found->second, mode);
  Log::Error(fmt::format("There is no scene with build index {}", buildIndex));
  return nullptr;
}

Scene* Find(int buildIndex) {
  const auto found = state->namesByBuildIndex.find(buildIndex);
  return found == state->namesByBuildIndex.end() ? nullptr : Find(found->second);
}

std::shared_ptr<const SceneOperation> Unload(Scene& scene) {
  return Count() > 1 ? Ask(scene.Name(), Step::Remove) : nullptr;
}

int Count() { return static_cast<int>(state->loaded.size()); }

Scene& At(int index) { return *state->loaded.at(index); }

Scene* Find(std::string_view name) {
  const auto found = std::ranges::find(state->loaded, name, &Scene::Name);
  return found == state->loaded.end() ? nullptr : found->get();
}

Scene& Active() {
  // The Ref reads as empty once its scene is destroyed, so the oldest loaded scene takes over
  // without any clean-up of `active`.
  if (state->active) return *state->active;
  return state->loaded.empty() ? state->lasting : *state->loaded.front();
}

void SetActive(Scene& scene) { state->active = scene; }

void KeepAcrossLoads(GameObject& object) { object.Top().SetParent(&state->lasting.Root(), false); }

Event<Scene&>& OnLoaded() { return state->onLoaded; }

Event<const std::string&>& OnUnloaded() { return state->onUnloaded; }

std::vector<GameObject*> Roots() {
  std::vector<GameObject*> roots{&state->lasting.Root()};
  for (const auto& scene : state->loaded) roots.push_back(&scene->Root());
  return roots;
}

GameObject* FindObject(std::string_view name) {
  GameObject* found = nullptr;
  for (GameObject* root : Roots()) {
    // The callback cannot end the walk, so `found` keeps later matches from replacing the first.
    // The root is passed over because it bears the scene's own name.
    const auto match = [&](GameObject& object) {
      if (!found && &object != root && object.name == name) found = &object;
    };
    root->Visit(match, false);
  }
  return found;
}

bool HasRequests() { return !state->requests.empty(); }

void CarryOutRequests() {
  // The queue is emptied before the work starts. A load asked for by a builder or handler goes
  // into the new queue and waits for the next call, and cannot disturb this loop.
  const std::vector<Request> requests = std::exchange(state->requests, {});
  for (const Request& request : requests) CarryOut(request);
  // The old scenes and the building of the new ones free tens of megabytes, which would otherwise stay with the
  // process, scattered among what lasts.
  if (!requests.empty()) malloc_trim(0);
}

void DestroyEverything() {
  RemoveAll();
  // Emptied object by object, because the root has to stay for whatever is still created.
  const std::vector<GameObject*> lasting = state->lasting.Root().Children();
  for (auto object = lasting.rbegin(); object != lasting.rend(); ++object) Destroy(**object);
  Lifecycle::Current().RemoveDoomed();
}

}  // namespace Scenes
}  // namespace sky
