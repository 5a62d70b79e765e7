#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/levels/PlayerContact.h"

namespace sky {

class Animator;
class Texture;
struct AnimatorController;
struct Material;

class AnimationController : public Component {
 public:
  virtual void PlayAnim(const std::string& animName) = 0;
  virtual void PlayAnim(const std::string& animName, bool isLoop) = 0;
  virtual void ChangeSkin(const std::string& skinName) = 0;
};

/// Drives the `Animator` on its object. A name that it does not know is logged.
class DefaultAnimationController : public AnimationController {
 public:
  /// The skins.
  std::vector<std::shared_ptr<const AnimatorController>> animators;

  void PlayAnim(const std::string& animName) override;
  /// Whether a state loops is the state's own business.
  void PlayAnim(const std::string& animName, bool /*isLoop*/) override { PlayAnim(animName); }
  void ChangeSkin(const std::string& skinName) override;

 private:
  void Awake() override;

  Ref<Animator> animator;
};

/// Switches effects on as the car drives through.
class ParticleTrigger : public PlayerTrigger {
 public:
  std::vector<Ref<GameObject>> vfxs;

 private:
  void OnPlayerEnter() override;
};

enum class TungtungType { NONE, PATAPIM, CAPUCHINA, TRALALA, TUNGSAHUR };

/// A figure that speaks when the car comes by, and not again until it has finished.
class TungtungController : public PlayerTrigger {
 public:
  Ref<Collider> interactiveCollider;
  TungtungType tungtungType = TungtungType::NONE;
  float audioTime = 0;  ///< seconds of unscaled time

 protected:
  virtual void OnTouch() {}

 private:
  void OnPlayerEnter() override;
};

/// It also falls over.
class TungSahurController : public TungtungController {
 public:
  Ref<Animator> animator;

 private:
  void OnTouch() override;
};

/// Dresses its figure at random.
class PoliceOfficer : public Component {
 public:
  std::shared_ptr<Material> skinMaterial;
  std::vector<std::shared_ptr<Texture>> skinTextures;
  Ref<GameObject> moustacheObject;
  std::vector<Ref<GameObject>> hatObjects;
  Ref<GameObject> glassObject;

 private:
  void Start() override;
};

/// For wiring to an event: flies coin icons over the special city's display.
class SpawnIconMoneyController : public Component {
 public:
  int iconAmount = 0;

  void SpawnIcon() const;
};

}  // namespace sky
