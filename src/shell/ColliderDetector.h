#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/physics/Layers.h"

namespace sky {

class BoxCollider;
class Image;
class MeshRenderer;
class Text;

/// A debug marker. When a finger goes down it casts a ray straight ahead and logs what that hits; if the hit object
/// has the marker's own name, the marker is green until the finger is lifted.
class ColliderDetector : public Component {
 public:
  LayerMask layerMask = Layer::ALL;
  Ref<BoxCollider> box;  ///< its own when unset

 private:
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

  void Paint(Color image, Color text, Color mesh);

  Ref<Image> imageUI;
  Color imageUIColor;
  Ref<Text> textUI;
  Color textUIColor;
  Ref<MeshRenderer> textMesh;  // text in the world is a textured mesh
  Color textMeshColor;
};

}  // namespace sky
