/*
 * Keeps a car's dents and lost wheels in the save store, as one binary mesh per part and one JSON
 * list for the wheels. Awake lists the parts of the damage component, and RestoreCondition then
 * lays the saved shapes and wheels over the fresh model. Later, damage events set isImpacted, and
 * the end of a repair or a change to a saving game state writes everything back. Parts and wheels
 * are matched by index, so their order has to stay the same between listing, saving and loading.
 */
#include "gameplay/vehicles/CarConditionController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/catalogue/ItemIdentifier.h"
#include "gameplay/vehicles/CarComponents.h"
#include "gameplay/vehicles/CarMeshFormat.h"
#include "platform/core/Format.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/SaveStore.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarDamage.h"

namespace sky {
namespace {

/// Metres that a crash can have moved a wheel from where the model has it.
constexpr float FURTHEST_WHEEL_SHIFT = 1;

// The parts of a car share this key; the file name tells them apart.
std::string MeshKey(int carID) { return Constant::MESH_CONDITION + std::to_string(carID); }

std::string WheelKey(int carID) { return Constant::WHEEL_CONDITION + std::to_string(carID); }

std::string ConditionFile(int carID, std::string_view name) {
  return fmt::format("{}{}/{}", Constant::CONDITION_FILE_PATH, carID, name);
}

bool IsSavingState(GameState state) {
  using enum GameState;
  return state == Pause || state == ReviceContinue || state == WaitGameOver || state == WaitComplete;
}

}  // namespace

MeshData::MeshData(MeshRenderer& part) : m_Mesh(part) {}

std::string MeshData::File(int carID) const {
  // A part's name must not lead out of the car's folder.
  const std::string name = ReplaceAll(m_Mesh->Name(), "/", "_");
  // A leading underscore keeps the result an ordinary file name: "../a" has become ".._a" by now
  // and ends as "_.._a", while an empty name ends as "_".
  return ConditionFile(carID, name.empty() || name.starts_with('.') ? "_" + name : name);
}

void MeshData::SetMesh(int carID) {
  // A part without a mesh leaves the data empty, and then nothing is written over an earlier save.
  m_Data = m_Mesh->mesh ? WriteCarMesh(*m_Mesh->mesh) : std::vector<uint8_t>();
  if (!m_Data.empty()) SaveStore::SaveBytes(MeshKey(carID), m_Data, File(carID));
}

std::optional<Mesh> MeshData::GetMesh(int carID) {
  auto bytes = SaveStore::LoadBytes(MeshKey(carID), File(carID));
  if (!bytes || !m_Mesh->mesh) return std::nullopt;
  m_Data = std::move(*bytes);
  try {
    Mesh saved = ReadCarMesh(m_Data);
    // The vertex count ties the saved shape to the model. A mismatch throws into the handler
    // below, so it ends like unreadable bytes do: a warning and no mesh.
    if (saved.positions.size() != m_Mesh->mesh->positions.size() || saved.triangles.empty()) {
      throw std::runtime_error("it is the shape of another part");
    }
    return saved;
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("The saved mesh {} is ignored: {}", File(carID), error.what()));
    return std::nullopt;
  }
}

void CarConditionController::Awake() {
  carID = Require<ItemIdentifier>().id;
  damage = car->Damage();
  damage->repaired = false;
  // A repair counts as a change too. Without the mark, a car whose dents come from an earlier
  // session would skip the save at the end of its repair.
  const auto markImpacted = [this] { isImpacted = true; };
  damage->onDeformed.Subscribe(this, markImpacted);
  damage->onRepairBegan.Subscribe(this, markImpacted);
  // The price of a repair is saved at once, so the repair has to be too.
  damage->onRepairEnded.Subscribe(this, &CarConditionController::Save);
  InitMeshFilter();
  InitMeshData();
}

void CarConditionController::OnEnable() {
  GameStateManager::OnGameStateChanged->Subscribe(this, [this](GameState current, GameState, const std::any&) {
    if (IsSavingState(current)) Save();
  });
}

void CarConditionController::Start() { RestoreCondition(); }

void CarConditionController::RestoreCondition() {
  // Both Start and CarsSpecialCityManager::SpawnCars come here, and the first call wins. A second
  // load would lay the old save over newer dents.
  if (std::exchange(isRestored, true)) return;
  LoadMesh();
  LoadWheel();
}

void CarConditionController::OnDisable() { GameStateManager::OnGameStateChanged->Unsubscribe(this); }

void CarConditionController::InitMeshFilter() { damage->Initialize(); }

void CarConditionController::InitMeshData() {
  // CarsManager::LoadCarsCondition runs this again, and without clearing, the list would outgrow
  // the part count that LoadMesh's index relies on.
  newMeshData.clear();
  for (int i = 0; i < damage->PartCount(); ++i) newMeshData.emplace_back(damage->Part(i));
}

void CarConditionController::Save() {
  SaveMesh();
  SaveWheel();
}

void CarConditionController::SaveMesh() {
  if (!isImpacted) return;
  for (MeshData& part : newMeshData) part.SetMesh(carID);
}

void CarConditionController::SaveWheel() {
  if (!isImpacted) return;
  auto wheels = nlohmann::json::array();
  // Lost wheels are written as well, with their flag, because ReadWheels matches entries to wheels
  // by index.
  for (const Ref<CarWheel>& wheel : car->wheels) {
    const Vec3 position = wheel->GetTransform().LocalPosition();
    wheels.push_back({{"position", {position.x, position.y, position.z}}, {"isActive", wheel->IsAttached()}});
  }
  SaveStore::Save(WheelKey(carID), std::move(wheels), ConditionFile(carID, Constant::WHEEL_CONDITION_FILE));
}

void CarConditionController::LoadMesh() {
  for (int i = 0; i < std::ssize(newMeshData); ++i) {
    std::optional<Mesh> saved = newMeshData[i].GetMesh(carID);
    if (!saved) continue;
    Mesh& live = damage->EditPartMesh(i);
    live.positions = std::move(saved->positions);
    live.triangles = std::move(saved->triangles);
    live.uv0 = std::move(saved->uv0);
    live.normals = std::move(saved->normals);
    live.colors = std::move(saved->colors);
    // WriteCarMesh leaves out normals whose count differs from the vertices, so they can come back
    // empty.
    if (live.normals.empty()) live.RecalculateNormals();
    live.MarkChanged();
  }
}

// Takes the whole list or nothing: one wheel that is missing or out of place rejects it. LoadWheel
// can therefore index the result by the car's wheels without checking.
std::optional<std::vector<WheelCondition>> CarConditionController::ReadWheels() const {
  const std::string file = ConditionFile(carID, Constant::WHEEL_CONDITION_FILE);
  std::vector<WheelCondition> saved;
  const auto read = [&saved](const JsonEntry& list) {
    for (const JsonEntry& wheel : list.Items())
      saved.push_back({wheel.Get<Vec3>("position"), wheel.Get<bool>("isActive")});
  };
  if (!SaveStore::Load(WheelKey(carID), read, file)) return std::nullopt;

  for (size_t i = 0; i < car->wheels.size(); ++i) {
    const Vec3 place = car->wheels[i]->GetTransform().LocalPosition();
    // A wheel saved 0.2 m from its place passes, one saved 1 m away does not. With three entries
    // for four wheels, i = 3 fails the size test before the entry is read.
    if (i < saved.size() && glm::distance(saved[i].position, place) < FURTHEST_WHEEL_SHIFT) continue;
    Log::Warning(fmt::format("The saved wheels {} are ignored: they do not fit the car", file));
    return std::nullopt;
  }
  return saved;
}

void CarConditionController::LoadWheel() {
  const auto saved = ReadWheels();
  if (!saved) return;
  int lostCount = 0;
  for (int i = 0; i < std::ssize(car->wheels); ++i) {
    car->wheels[i]->GetTransform().SetLocalPosition((*saved)[i].position);
    if ((*saved)[i].isActive) continue;
    damage->DetachWheel(i, false);
    ++lostCount;
  }
  // Two lost wheels light the fire, the same limit as for Alert. PlayExplosion is called directly
  // because SetRepairStatus returns before the fire when the game is not in play or a revive.
  if (auto* components = Get<CarComponents>(); components && lostCount > 1) components->PlayExplosion(true);
}

}  // namespace sky
