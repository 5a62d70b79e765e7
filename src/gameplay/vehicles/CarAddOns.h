#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace sky {

class CarController;
class MeshRenderer;
class PlayerCamera;
class Texture;
struct Material;

/// Paints the car in the colour that the player saved for it.
class CarColorController : public Component {
 public:
  Ref<MeshRenderer> meshColor;

  /// The saved colour, or else the present one.
  Color GetUserColor() const;
  Color GetCarColor() const;
  void SetCarColor(Color color);
  void SaveUserColor(Color color) const;

 private:
  void Awake() override;

  int carID = 0;
};

/// Puts on the wheels that the player chose for the car.
class CarWheelChangeController : public Component {
 public:
  Ref<CarController> carController;

  /// Only for a car that has a record.
  int GetUserWheel() const;
  /// An id that the catalogue lacks shows wheel 0.
  void SetWheels(int wheelID);
  void SetUserWheels(int wheelID) const;

 private:
  void Awake() override;

  int carID = 0;
};

/// In the air, moves the centre of mass forward and presses the car down, so that it comes down nose first.
class CarCOMController : public Component {
 public:
  Ref<CarController> carController;
  float downForce = 300;  ///< newtons

 private:
  void OnEnable() override;
  void Start() override { originCOMPosition = carCOM->LocalPosition(); }
  void FixedUpdate() override;

  Ref<Transform> carCOM;
  Vec3 originCOMPosition;
};

/// Turns the boost input into speed and torque, and reports the nitro driven.
class CarNitroController : public Component {
 public:
  Ref<CarController> car;

 private:
  void OnEnable() override;
  void FixedUpdate() override;

  float defaultSpeed = 0;
  float defaultTorque = 0;
};

/// Shows the blob shadow only while the car is on the ground.
class CarShadowController : public Component {
 public:
  Ref<GameObject> shadow;
  Ref<CarController> carController;

 private:
  void Update() override;
};

/// Lets a coasting car roll to a stop.
class CarBrake : public Component {
 public:
  Ref<CarController> carController;

 private:
  void LateUpdate() override;
};

/// The badge of a car that an ad unlocks for one level.
class CarAdsController : public Component {
 public:
  Ref<GameObject> adsGO;

  void ActiveAdsGO(bool isActive) { adsGO->SetActive(isActive); }
};

/// Shows the speed lines while the driven car boosts.
class WindVfxController : public Component {
 public:
  Ref<CarController> car;
  Ref<GameObject> windVfx;

  void SetTarget(CarController& target);

 private:
  void FixedUpdate() override;
  void LateUpdate() override;
};

/// Gives a vehicle one of several textures or, when there are none, colours.
class CarSkin : public Component {
 public:
  std::vector<Ref<MeshRenderer>> carParts;
  std::vector<std::shared_ptr<Texture>> carTextures;
  std::vector<Color32> carColors;
  /// Parts whose material has this one's name get the skin.
  std::shared_ptr<Material> CarMaterial;
  bool randomCarSkin = false;

 private:
  void Start() override;

  std::shared_ptr<Material> carCloneMat;
};

/// Makes the player's selected character where it stands, for the camera to follow.
class CharGenerate : public Component {
 public:
  Ref<PlayerCamera> playerCamera;
  std::vector<Template> characters;

 private:
  void Start() override;
};

}  // namespace sky
