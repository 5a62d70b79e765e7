#pragma once

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"

namespace sky {

class Animator;
class Material;
class Mesh;
class MeshRenderer;
class Texture;

/// Props stand on their origin and face +Z, except the three that are marked as centred on it. Sizes are metres.
enum class Prop {
  Coin,         ///< centred; 1.4 across
  NitroBottle,  ///< centred; 1.6 high
  CoinChest,    ///< 1.8 x 1.5 x 1.2
  Cone,         ///< 0.7 x 1
  Barrel,       ///< 0.9 x 1.2
  Crate,        ///< a cube of 1.2
  CrateDebris,  ///< centred; one broken plank, 1 long in Z
  BowlingPin,   ///< 0.8 x 2.4
  TyreStack,    ///< 1.1 x 1.1
  Barrier,      ///< 2.4 x 1 x 0.6
  Hydrant,      ///< 0.6 x 0.9
  Bench,        ///< 1.9 x 1 x 0.6
  Lamp,         ///< 6 high; its arm reaches 1.8 along +Z
  RoundTree,    ///< 4.5 x 6
  PineTree,     ///< 3.6 x 7
  PalmTree,     ///< 5.5 x 7
  Bush,         ///< 2 x 1.2
};

/// Vertex-coloured and shared for the run. Merge static props with `MeshBuilder::Append`.
std::shared_ptr<Mesh> PropMesh(Prop prop);
/// Gives the object a renderer that shows the prop.
MeshRenderer& AddPropModel(GameObject& object, Prop prop);

/// A child of `parent` named "icon ads": a play sign 1.2 m wide, centred on its origin, that reads from both sides.
GameObject& BuildTryCarBadge(GameObject& parent, Vec3 localPosition);

/// The choices that dress a police figure. The moustache, the hats and the glasses start hidden.
struct PoliceModel {
  std::shared_ptr<Material> skinMaterial;
  std::vector<std::shared_ptr<Texture>> skinTextures;
  GameObject* moustache = nullptr;
  std::vector<GameObject*> hats;
  GameObject* glasses = nullptr;
};

/// Builds an idling figure of a character's size under `root`.
PoliceModel BuildPoliceModel(GameObject& root);

/// Ids 0 to 3: a cactus, a robot, a penguin, a rocket.
inline constexpr int MASCOT_MODEL_COUNT = 4;

/// Builds a chattering mascot about 3 m high and 1.6 m wide under `root`, and gives `root` the animator. The trigger
/// "Fall" topples it; it gets up again a few seconds later.
Animator& BuildMascotModel(GameObject& root, int mascotId);

}  // namespace sky
