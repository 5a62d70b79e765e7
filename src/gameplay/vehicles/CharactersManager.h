#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace sky {

/// Lines up every character that the player owns, for the chooser.
class CharactersManager : public Component {
 public:
  static inline RunRef<CharactersManager> instance;

  std::vector<Ref<GameObject>> playableCharacters;
  /// The one that the player controls.
  Ref<GameObject> selectedCharacter;
  std::vector<Ref<Transform>> characterSlots;

  GameObject& GetCharacter(int charIndex) const { return *playableCharacters.at(charIndex); }

 protected:
  virtual void SpawnCharacter();
  /// At the next free slot.
  void Place(int id);

 private:
  void Awake() override;
  void Start() override { SpawnCharacter(); }
};

/// Places only the selected character, starts play and seats it in the car. The car spawner must start first.
class CharacterSpecialCityManager : public CharactersManager {
 public:
  void Play();

 private:
  void SpawnCharacter() override;
};

}  // namespace sky
