/*
 * Registers pictures of the cars, characters and wheels, and a template for each wheel, under
 * names made from a kind and an id. Registration only stores functions, so a picture's model is
 * built when the picture is made, not at startup.
 */
#include "content/models/Models.h"

#include <fmt/format.h>

#include "content/models/CarModels.h"
#include "content/models/CharacterModels.h"
#include "platform/core/Assets.h"
#include "platform/render/ModelPicture.h"
#include "platform/widgets/Sprite.h"

namespace sky {
namespace {

const ModelShot CAR_SHOT{.size = {480, 320}, .yaw = 222};
// From the waist up, so that the face reads on a small card.
const ModelShot CHARACTER_SHOT{.size = {320, 320}, .yaw = 196, .pitch = 4, .fill = 1.5f, .shift = {0, -0.56f}};
const ModelShot WHEEL_SHOT{.size = {256, 256}, .yaw = 248, .pitch = 8};

// Both the builder and the shot are copied into the factory, which outlives this call.
void RegisterPicture(const std::string& name, Builder build, const ModelShot& shot) {
  Assets<Sprite>::Register("Pictures/" + name,
                           [build = std::move(build), shot] { return Sprite::FromTexture(ModelPicture(build, shot)); });
}

void BuildParkedCar(GameObject& root, int id) {
  const CarModel car = BuildCarModel(root, id);
  // The car model comes without wheels, so the picture gets its default ones.
  AddWheels(car, CarDimensionsOf(id), CarDimensionsOf(id).defaultWheel);
  car.fakeShadow->SetActive(false);
}

void BuildLooseWheel(GameObject& root, int id) {
  GameObject& wheel = root.CreateChild("wheel");
  // Narrows the wheel along its axle for the picture alone; the template below builds it at full
  // width.
  wheel.GetTransform().SetLocalScale({0.8f, 1, 1});
  BuildWheelModel(wheel, id);
}

}  // namespace

void RegisterModels() {
  for (int id = 0; id < CAR_MODEL_COUNT; ++id) {
    RegisterPicture(
        fmt::format("car_{}", id), [id](GameObject& root) { BuildParkedCar(root, id); }, CAR_SHOT);
  }
  for (int id = 0; id < CHARACTER_MODEL_COUNT; ++id) {
    RegisterPicture(
        fmt::format("char_{}", id), [id](GameObject& root) { BuildCharacterModel(root, id); }, CHARACTER_SHOT);
  }
  for (int id = 0; id < WHEEL_MODEL_COUNT; ++id) {
    const std::string name = fmt::format("wheel_{}", id);
    // Template and picture share the name "wheel_0" and so on, but are kept apart by asset type
    // and prefix.
    Assets<Template>::Register("Wheel/" + name, Template{name, [id](GameObject& root) { BuildWheelModel(root, id); }});
    RegisterPicture(
        name, [id](GameObject& root) { BuildLooseWheel(root, id); }, WHEEL_SHOT);
  }
}

}  // namespace sky
