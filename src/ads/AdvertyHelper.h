#pragma once

#include <string>

#include "framework/GameStateManager.h"
#include "platform/core/Component.h"
#include "shell/DataManager.h"

namespace sky {

class Camera;

/// Where ads placed in the 3D world would plug in. With no such service it only keeps its place in the start-up.
class AdvertyHelper : public Component {
 public:
  static constexpr const char* TAG = "[ADVERTY] ";
  static constexpr const char* apiKey = "API key goes here";

  static inline RunRef<AdvertyHelper> instance;
  static inline RunLocal<bool> IsInit;

  std::string androidKey;
  std::string iphoneKey;
  Ref<Camera> gameCamera;

  static Routine DOInit() {
    if (instance && !*IsInit) co_await Until(DataManager::IsLoaded);
  }
  static void UpdateCamera(Camera* /*camera*/) {}

 private:
  void Awake() override {
    instance = this;
    GameStateManager::OnGameStateChanged->Subscribe(this, [] {});
  }
};

/// Marks the place of an ad in the world, and so removes its object.
class AdvertyGO : public Component {
 public:
  bool destroyIfDontUse = true;

 private:
  void OnEnable() override { Destroy(GetObject()); }
};

}  // namespace sky
