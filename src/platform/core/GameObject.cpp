/*
 * Maintains the scene tree and passes changes in it on to the components. A change of parent or of
 * an active flag is stored first; Refresh then updates the flags of the whole affected subtree
 * before it wakes or syncs components. Destroyed children are skipped by name lookups but stay in
 * the lists until Lifecycle removes them. Only a scene's hidden root has no parent, so the
 * functions that use `parent` unchecked need an object below that root.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scenes.h"

namespace sky {

// A new child takes over its parent's active state, so what a builder creates under an inert
// object starts inactive.
GameObject::GameObject(std::string objectName, GameObject* parentObject)
    : name(std::move(objectName)), parent(parentObject), activeInHierarchy(!parent || parent->activeInHierarchy) {}

GameObject::~GameObject() {
  // Children go last to first, then components. Each has left its list before its destructor runs
  // at the end of the loop body.
  while (!children.empty()) {
    const std::unique_ptr<GameObject> last(children.back());
    children.pop_back();
  }
  while (!components.empty()) {
    const std::unique_ptr<Component> last = std::move(components.back());
    components.pop_back();
  }
}

GameObject& GameObject::Create(std::string name) { return Scenes::Active().Root().CreateChild(std::move(name)); }

GameObject& GameObject::CreateChild(std::string childName, Vec3 localPosition) {
  GameObject& child = *children.emplace_back(new GameObject(std::move(childName), this));
  child.transform.SetLocalPosition(localPosition);
  return child;
}

void GameObject::SetActive(bool active) {
  activeSelf = active;
  Refresh();
}

GameObject& GameObject::Top() { return Parent() ? parent->Top() : *this; }

void GameObject::SetParent(GameObject* newParent, bool keepWorldPose) {
  // The parent of the topmost object is the hidden root, so null keeps the object in its own
  // scene, even if another scene is active.
  if (!newParent) newParent = Top().parent;
  if (newParent == parent) return;
  // A link to its own descendant would form a ring that no longer hangs from the scene.
  if (newParent->IsAtOrUnder(*this)) throw std::logic_error(Path() + " cannot be put under itself");

  // Pose and scale are read while the old parent still counts; after the relinking they would
  // depend on the new one.
  const Pose pose = transform.GetPose();
  const Vec3 scale = transform.Scale();
  std::erase(parent->children, this);
  parent = newParent;
  parent->children.push_back(this);
  transform.Invalidate();
  if (keepWorldPose) {
    transform.SetPose(pose);
    const Vec3 above = parent->transform.Scale();
    // World scale 2 under a parent of scale 4 becomes local scale 0.5. With a zero on any axis
    // there is nothing to divide by, and the local scale stays as it was.
    if (above.x * above.y * above.z != 0) transform.SetLocalScale(scale / above);
  }
  Refresh();
}

bool GameObject::IsAtOrUnder(const GameObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsAtOrUnder(ancestor));
}

int GameObject::SiblingIndex() const {
  // Destroyed siblings count too until they are removed.
  return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = parent->children;
  std::erase(siblings, this);
  // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C. A
  // negative index makes it the first.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

GameObject* GameObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (GameObject* child : children) {
    if (child->doomed || child->name != path.substr(0, slash)) continue;
    // Only the first live child of that name is followed. If two children are called "A" and only
    // the second has a "B", "A/B" gives null.
    return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

GameObject* GameObject::FindDeep(std::string_view objectName) const {
  for (GameObject* child : children) {
    if (child->doomed) continue;
    if (child->name == objectName) return child;
    // Depth first: a match deep under an earlier child wins over a later direct child.
    if (GameObject* found = child->FindDeep(objectName)) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

bool GameObject::IsDoomed(const Component& component) { return component.doomed; }

void GameObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + TypeName(type));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  // The owner is set before OnAdded so that the hook can reach it. Sync comes last, so OnAdded
  // precedes the waking.
  added.object = this;
  added.CallHook(&Component::OnAdded);
  added.Sync();
}

void GameObject::Refresh() {
  std::vector<Component*> affected;
  RefreshFlags(affected);
  // Two passes, so that every OnEnable can count on the Awake of all that came to life with it.
  for (Component* component : affected) component->WakeIfDue();
  for (Component* component : affected) component->Sync();
}

void GameObject::RefreshFlags(std::vector<Component*>& affected) {
  const bool active = activeSelf && !inert && !doomed && (!parent || parent->activeInHierarchy);
  // An unchanged flag ends the walk, as nothing below can have changed through it. SetActive(true)
  // under an inactive parent thus only stores the wish, which counts once the parent becomes
  // active.
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (GameObject* child : children) child->RefreshFlags(affected);
}

void GameObject::ExpireAll() {
  Expire();
  transform.Expire();
  for (const auto& component : components) component->Expire();
  for (GameObject* child : children) child->ExpireAll();
}

GameObject& Instantiate(const Template& source, GameObject* parent, const Builder& prepare) {
  if (!source) throw std::logic_error("The template \"" + source.name + "\" is empty");
  GameObject& object = (parent ? *parent : Scenes::Active().Root()).CreateChild(source.name);
  // If `build` adds components, their Awake already finds the values that `prepare` has set.
  Lifecycle::Build(object, [&](GameObject& root) {
    source.build(root);
    CallIfSet(prepare, root);
  });
  return object;
}

void Destroy(GameObject& object) { Lifecycle::Current().Doom(object); }

void Destroy(Component& component) { Lifecycle::Current().Doom(component); }

}  // namespace sky
