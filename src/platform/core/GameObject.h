#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace sky {

class Component;
class GameObject;

/// Fills an empty object with components and children. Nothing in it wakes until it returns.
using Builder = std::function<void(GameObject&)>;

/// A recipe for an object that is made on demand, such as a car or a list row.
struct Template {
  std::string name;
  Builder build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

/// A node of a scene: a transform, components and children. Its parent owns it.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  /// A new empty object at the top of the active scene.
  static GameObject& Create(std::string name);
  GameObject& CreateChild(std::string name, Vec3 localPosition = {});

  std::string name;
  std::string tag;
  int layer = 0;  ///< 0 to 31; cameras and physics filter by it

  Transform& GetTransform() const { return transform; }

  bool IsActiveSelf() const { return activeSelf; }
  /// Whether this object and all above it are active, and it is neither being built nor destroyed.
  bool IsActive() const { return activeInHierarchy; }
  void SetActive(bool active);

  /// Null for an object at the top of its scene.
  GameObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
  /// The object at the top of the scene that this one hangs under, or itself.
  GameObject& Top();
  /// Null moves the object to the top of its scene.
  void SetParent(GameObject* newParent, bool keepWorldPose = true);
  bool IsAtOrUnder(const GameObject& ancestor) const;
  /// A destroyed child stays in the list, inactive, until the frame's end.
  const std::vector<GameObject*>& Children() const { return children; }
  int SiblingIndex() const;
  /// An index beyond the last makes it the last.
  void SetSiblingIndex(int index);
  /// The child at a path such as "Car/Model/wheel", or null.
  GameObject* Find(std::string_view path) const;
  /// The first object of that name at any depth below this one, or null.
  GameObject* FindDeep(std::string_view objectName) const;
  /// The names from the top of the scene down, joined by "/".
  std::string Path() const;

  /// Calls `visit` for this object and everything below it, parents first.
  template <class Visitor>
  void Visit(Visitor&& visit, bool includeInactive = true) {
    visit(*this);
    for (size_t i = 0; i < children.size(); ++i) {
      GameObject& child = *children[i];
      if (!child.doomed && (includeInactive || child.activeSelf)) child.Visit(visit, includeInactive);
    }
  }

  /// On an active object the component wakes at once, before its fields can be set; a builder's does not.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get()); found && !IsDoomed(*component)) return found;
    }
    return nullptr;
  }

  /// Like `Get`, but throws a clear error when there is none.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// Searches this object and then those above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }

  /// Searches this object and everything below it, in hierarchy order.
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) {
    std::vector<T*> all;
    const auto collect = [&all](GameObject& object) {
      for (const auto& component : object.components) {
        if (T* found = dynamic_cast<T*>(component.get()); found && !IsDoomed(*component)) all.push_back(found);
      }
    };
    Visit(collect, includeInactive);
    return all;
  }

  template <class T>
  T* GetInChildren(bool includeInactive = false) {
    const std::vector<T*> all = GetAllInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// Whether `Destroy` has been called on it.
  bool IsDoomed() const { return doomed; }

 private:
  friend class Lifecycle;

  GameObject(std::string objectName, GameObject* parentObject);

  static bool IsDoomed(const Component& component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  void Attach(std::unique_ptr<Component> component);
  /// Brings the active flags and the components of this subtree up to date.
  void Refresh();
  void RefreshFlags(std::vector<Component*>& affected);
  void ExpireAll();

  mutable Transform transform{*this};
  GameObject* parent;                 // null only for the hidden root of a scene
  std::vector<GameObject*> children;  // owned
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true;
  bool activeInHierarchy;
  bool inert = false;
  bool doomed = false;
};

/// Builds the template under `parent`, or at the top of the active scene, and wakes it.
/// `prepare` runs between the two: the place to position the object or fill in its fields.
GameObject& Instantiate(const Template& source, GameObject* parent = nullptr, const Builder& prepare = {});

/// Switches the object or component off now, and removes it at the frame's end.
void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace sky
