/*
 * Tweens scales, gathers and recycles child objects, and lays transforms out in a formation. The
 * scale tweens share one helper, and recycling works on the list that `GetChilds` makes.
 */
#include "framework/TransformExtend.h"

#include <algorithm>

#include "framework/ObjectPool.h"
#include "platform/tween/Tween.h"

namespace sky {
namespace TransformExtend {
namespace {

void ScaleFlat(Transform& rect, Vec2 end, float duration, Action onDone, Ease ease) {
  // Z ends at the value it has at the call, so the tween leaves depth alone.
  Tweens::Scale(rect, Vec3(end, GetScaleZ(rect)), duration).SetEase(ease).OnComplete(std::move(onDone));
}

}  // namespace

std::vector<Transform*> GetChilds(const Transform& t) {
  std::vector<Transform*> children;
  for (const GameObject* child : t.GetObject().Children()) {
    // Doomed children are left out, so `RecycleChild` does not put them in the pool.
    if (!child->IsDoomed()) children.push_back(&child->GetTransform());
  }
  return children;
}

void RecycleChild(const Transform& t) {
  // Works from a copied list, since recycling takes each child away from the parent being read.
  for (auto children = GetChilds(t); !children.empty(); children.pop_back()) {
    ObjectPoolExtensions::Recycle(children.back()->GetObject());
  }
}

void SetLayer(const Transform& t, int layer) {
  t.GetObject().Visit([layer](GameObject& object) { object.layer = layer; });
}

void DOLocalScaleX(Transform& rect, float end, float duration, Action onDone, Ease ease) {
  ScaleFlat(rect, {end, GetScaleY(rect)}, duration, std::move(onDone), ease);
}

void DOLocalScaleY(Transform& rect, float end, float duration, Action onDone, Ease ease) {
  ScaleFlat(rect, {GetScaleX(rect), end}, duration, std::move(onDone), ease);
}

void DOLocalScale(Transform& rect, float end, float duration, Action onDone, Ease ease) {
  ScaleFlat(rect, {end, end}, duration, std::move(onDone), ease);
}

Vec3 GetLocalRotation(const Transform& t) {
  Vec3 degrees = t.LocalEulerAngles();
  // 270 becomes -90, while 180 stays 180.
  if (degrees.z > 180) degrees.z -= 360;
  return degrees;
}

}  // namespace TransformExtend

ShapeTransform& ShapeTransform::SetChildPos(const std::vector<Transform*>& transforms) {
  for (size_t i = 0; i < std::min(posList.size(), transforms.size()); ++i) {
    // Pairs go by index, and a null on either side leaves that pair out: 5 entries and 3
    // transforms touch the first 3 at most.
    if (posList[i] && transforms[i]) transforms[i]->SetLocalPosition(posList[i]->LocalPosition());
  }
  return *this;
}

}  // namespace sky
