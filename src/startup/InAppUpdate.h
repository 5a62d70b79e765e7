#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace sky {

class Button;
class Text;

/// The prompt to update the game. This build calls no store, so its check never finds a newer version.
class InAppUpdate : public Component {
 public:
  /// Gets why no update took place, or an empty text when one did. May be empty.
  using ErrorCallback = std::function<void(const std::string&)>;

  static inline const std::string TAG = "IN_APP_UPDATE ";

  Ref<GameObject> content;
  Ref<Button> updateButton;
  Ref<Button> laterButton;
  Ref<Text> updateStatus;

  /// On Android it ends without an answer.
  Routine CheckForUpdate(std::function<void(bool)> isAvaiable);
  /// Lasts until the panel closes. A forced update has no later button.
  Routine DOShow(ErrorCallback onUpdateError, bool forceUpdate);
  Routine UpdateApp(ErrorCallback onUpdateError);

 private:
  void Awake() override;
  void Start() override;

  void ListenerUpdate();
  void ListenerLater();
  void OnUpdateEnded(const std::string& error);
  void Close(const std::string& reason);
  void SetButtonsInteractable(bool value);

  ErrorCallback OnUpdateError;
};

}  // namespace sky
