/*
 * Runs the hooks of components and removes what has been destroyed. An enlisted component gets its
 * Start before any frame hook and stays in the hook lists until a pass finds it gone, not running
 * or without use for the hook. Destruction has two steps: Doom marks, switches off and queues, and
 * RemoveDoomed later runs OnDestroy, empties the handles and frees the memory. The lists hold
 * Refs, so an entry whose target has gone is skipped.
 */
#include "platform/core/Lifecycle.h"

#include <algorithm>

namespace sky {
namespace {

RunLocal<Lifecycle> lifecycle;

}  // namespace

Lifecycle& Lifecycle::Current() { return *lifecycle; }

std::unique_ptr<GameObject> Lifecycle::CreateRoot(std::string name) {
  // The constructor is private, and make_unique could not reach it.
  return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
}

void Lifecycle::Build(GameObject& object, const Builder& build) {
  object.inert = true;
  object.Refresh();
  build(object);
  object.inert = false;
  object.Refresh();
}

void Lifecycle::TearDown(GameObject& root) {
  root.doomed = true;
  // Everything is switched off before the first OnDestroy. Handles are emptied after the last one,
  // so these hooks can still reach each other.
  root.Refresh();
  FinishAll(root);
  root.ExpireAll();
}

void Lifecycle::NotifyPause(GameObject& root, bool isPaused) {
  // By default the search leaves out children that are switched off, with all below them.
  for (Component* component : root.GetAllInChildren<Component>()) {
    if (component->awoken) RunGuarded("OnApplicationPause", [&] { component->OnApplicationPause(isPaused); });
  }
}

void Lifecycle::NotifyQuit(GameObject& root) {
  for (Component* component : root.GetAllInChildren<Component>()) {
    if (component->awoken) component->CallHook(&Component::OnApplicationQuit);
  }
}

void Lifecycle::Enlist(Component& component) {
  if (!component.started) unstarted.push_back(component);
  for (size_t hook = 0; hook < hooks.size(); ++hook) {
    // The listed bit prevents double entries when a component is switched off and on again before
    // RunHook has pruned the list.
    if ((component.unusedHooks | component.listedHooks) & 1 << hook) continue;
    component.listedHooks |= 1 << hook;
    hooks[hook].push_back(component);
  }
}

void Lifecycle::Doom(GameObject& object) {
  if (std::exchange(object.doomed, true)) return;
  doomedObjects.push_back(object);
  object.Refresh();
}

void Lifecycle::Doom(Component& component) {
  if (std::exchange(component.doomed, true)) return;
  doomedComponents.push_back(component);
  component.Sync();
}

void Lifecycle::RunStarts() {
  // By index: a Start may enable more components, which start in this same pass.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // `started` is set only after the check of `running`, so a component switched off before its
    // Start does not lose it, but must be enlisted again.
    if (!component || !component->running || std::exchange(component->started, true)) continue;
    component->CallHook(&Component::Start);
  }
  unstarted.clear();
}

void Lifecycle::RunHook(Component::FrameHook hook, void (Component::*method)()) {
  auto& list = hooks[hook];
  // The count is fixed first: components enlisted during the pass wait for the next one.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->running && component->started) component->CallHook(method);
  }
  std::erase_if(list, [bit = 1 << hook](const Ref<Component>& entry) {
    Component* component = entry.Get();
    if (component && component->running && !(component->unusedHooks & bit)) return false;
    // Clearing the bit lets Enlist add the component again later.
    if (component) component->listedHooks &= ~bit;
    return true;
  });
}

void Lifecycle::RemoveDoomed() {
  // An OnDestroy may destroy more. That lands in the emptied queues, and the loop runs until both
  // stay empty.
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const Ref<Component>& entry : std::exchange(doomedComponents, {})) {
      if (!entry) continue;
      Finish(*entry);
      auto& siblings = entry->object->components;
      // Looked up after OnDestroy, which may have added components and moved the list.
      const auto place = std::ranges::find(siblings, entry.Get(), &std::unique_ptr<Component>::get);
      const std::unique_ptr<Component> removed = std::move(*place);
      siblings.erase(place);
      removed->Expire();
    }
    for (const Ref<GameObject>& entry : std::exchange(doomedObjects, {})) {
      // If a parent and its child are both queued and the parent comes first, TearDown has emptied
      // the child's handle, and the child is freed with its parent.
      if (!entry) continue;
      const std::unique_ptr<GameObject> removed(entry.Get());
      TearDown(*removed);
      std::erase(removed->parent->children, removed.get());
    }
  }
}

void Lifecycle::Finish(Component& component) {
  // A component that never woke gets no OnDestroy, and none gets it twice.
  if (std::exchange(component.awoken, false)) component.CallHook(&Component::OnDestroy);
}

void Lifecycle::FinishAll(GameObject& object) {
  // By index, since an OnDestroy may add to these lists.
  for (size_t i = 0; i < object.components.size(); ++i) Finish(*object.components[i]);
  for (size_t i = 0; i < object.children.size(); ++i) FinishAll(*object.children[i]);
}

}  // namespace sky
