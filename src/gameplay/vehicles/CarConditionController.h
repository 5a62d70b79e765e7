#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace sky {

class CarController;
class CarDamage;
class MeshRenderer;

struct WheelCondition {
  Vec3 position;  ///< in the car
  bool isActive = true;
};

/// Saves and reads the shape of one part of a car, in a file of its own.
class MeshData {
 public:
  explicit MeshData(MeshRenderer& part);

  void SetMesh(int carID);
  /// Nothing when none is saved, or what is saved does not fit the part.
  std::optional<Mesh> GetMesh(int carID);

 private:
  std::string File(int carID) const;

  std::vector<uint8_t> m_Data;  // as last written or read
  Ref<MeshRenderer> m_Mesh;
};

/// Keeps a car's dents and lost wheels from one scene, and one launch, to the next.
class CarConditionController : public Component {
 public:
  Ref<CarController> car;
  /// Nothing is saved until the car has been hit or repaired.
  bool isImpacted = false;

  void InitMeshFilter();
  void InitMeshData();
  void SaveMesh();
  void SaveWheel();
  void LoadMesh();
  void LoadWheel();
  /// The saved dents and wheels, once: at the start hook, or sooner for a car that is entered before it starts.
  void RestoreCondition();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void Save();
  std::optional<std::vector<WheelCondition>> ReadWheels() const;

  Ref<CarDamage> damage;
  int carID = 0;
  std::vector<MeshData> newMeshData;
  bool isRestored = false;
};

}  // namespace sky
