/*
 * Recycled objects hang under one inactive shelf that outlives scene loads; `Spawn` looks there
 * for one of the template's name before it makes a new one.
 */
#include "framework/ObjectPool.h"

#include "platform/core/Scenes.h"

namespace sky {

GameObject& ObjectPool::Spawn(const Template& source, GameObject& parent) {
  GameObject* kept = Shelf().Find(source.name);
  if (!kept) return Instantiate(source, &parent);
  kept->SetParent(&parent, false);
  return *kept;
}

void ObjectPool::Recycle(GameObject& object) {
  if (Shelf().Children().size() >= CAPACITY) return Destroy(object);
  object.SetParent(&Shelf(), false);
}

GameObject& ObjectPool::Shelf() {
  // Made on the first spawn or recycle.
  if (!shelf) {
    shelf = GameObject::Create("ObjectPool");
    shelf->SetActive(false);
    Scenes::KeepAcrossLoads(*shelf);
  }
  return *shelf;
}

}  // namespace sky
