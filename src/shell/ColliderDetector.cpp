/*
 * Casts a ray from the object when the pointer goes down and paints the object's image, text and
 * mesh green if the hit has the right name. The resting colours are read once on waking, and the
 * pointer's release puts them back whether or not anything was hit. A colour that other code sets
 * in between is lost at that release.
 */
#include "shell/ColliderDetector.h"

#include <limits>

#include "platform/core/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace sky {

void ColliderDetector::Awake() {
  if (!box) box = Get<BoxCollider>();
  imageUI = Get<Image>();
  textUI = Get<Text>();
  textMesh = Get<MeshRenderer>();
  if (imageUI) imageUIColor = imageUI->GetColor();
  if (textUI) textUIColor = textUI->GetColor();
  if (textMesh) textMeshColor = textMesh->OwnMaterial().color;
}

void ColliderDetector::FixedUpdate() {
  constexpr Color HIT{0, 1, 0, 1};
  if (!Input::WasPointerPressed()) return;
  const auto hit = Physics::Raycast(GetTransform().Position(), GetTransform().Forward(),
                                    std::numeric_limits<float>::infinity(), {layerMask});
  if (!hit) return;
  Log::Info("RaycastHit3D:" + hit->collider->Name());
  // Names are compared, not objects, so another object of the same name also turns this marker
  // green.
  if (hit->collider->Name() == Name()) Paint(HIT, HIT, HIT);
}

// Not in the physics step, which a short frame may go without.
void ColliderDetector::Update() {
  if (Input::WasPointerReleased()) Paint(imageUIColor, textUIColor, textMeshColor);
}

void ColliderDetector::Paint(Color image, Color text, Color mesh) {
  if (imageUI) imageUI->SetColor(image);
  if (textUI) textUI->SetColor(text);
  if (textMesh) textMesh->OwnMaterial().color = mesh;
}

}  // namespace sky
