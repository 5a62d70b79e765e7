/*
 * Small reactions of level scenery to the car or to a caller. Car contact arrives through
 * `OnPlayerEnter`, which lights effects or plays a voice, and the speaking figure then calls
 * `OnTouch` so that a subclass can add a movement. The police officer rolls its looks once, in
 * `Start`. Skins and animations are looked up by name, and a miss is logged while the old look
 * stays.
 */
#include "gameplay/levels/LevelProps.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "shell/SoundManager.h"
#include "ui/hud/UISPCityGamePlayManager.h"

namespace sky {

void DefaultAnimationController::Awake() { animator = Require<Animator>(); }

void DefaultAnimationController::PlayAnim(const std::string& animName) {
  try {
    animator->Play(animName);
  } catch (const std::exception&) {
    Log::Error("Can't not find " + animName + " animation");
  }
}

void DefaultAnimationController::ChangeSkin(const std::string& skinName) {
  for (const auto& skin : animators) {
    if (skin->name == skinName) return animator->SetController(skin);
  }
  Log::Error("Can't not find " + skinName + " skin");
}

void ParticleTrigger::OnPlayerEnter() {
  for (const Ref<GameObject>& effect : vfxs) effect->SetActive(true);
}

void TungtungController::OnPlayerEnter() {
  // Indexed by the value of `TungtungType`, so both orders must match: PATAPIM is 1 and gives
  // "Patapim". NONE gives null, and then the figure neither speaks nor moves.
  constexpr const char* VOICES[] = {nullptr, "Patapim", "Capuchina", "Tralala", "TungsaHur"};
  const char* voice = VOICES[static_cast<int>(tungtungType)];
  if (!voice) return;
  interactiveCollider->SetEnabled(false);
  SoundManager::Play(voice);
  DelayUnscaled(audioTime, [this] { interactiveCollider->SetEnabled(true); });
  OnTouch();
}

void TungSahurController::OnTouch() { animator->SetTrigger("Fall"); }

void PoliceOfficer::Start() {
  Random& random = Random::Game();
  if (!skinTextures.empty()) skinMaterial->texture = random.Pick(skinTextures);
  if (random.Chance(0.5f) && moustacheObject) moustacheObject->SetActive(true);
  // The glasses depend on the hat's roll, so an officer without a hat is never given them here.
  if (random.Chance(0.5f) && !hatObjects.empty()) {
    random.Pick(hatObjects)->SetActive(true);
    if (glassObject) glassObject->SetActive(true);
  }
}

void SpawnIconMoneyController::SpawnIcon() const {
  if (auto* display = UISPCityGamePlayManager::Current()) display->SpawnIconMoney({}, iconAmount);
}

}  // namespace sky
