/*
 * Drives the update panel and reports its outcome through one stored callback. DOShow stores the
 * callback, opens the panel and looks at it every frame until it is hidden. Meanwhile the button
 * listeners do the work: the update button chains CheckForUpdate into UpdateApp, and the later
 * button goes straight to Close, whose hiding of the panel lets DOShow finish.
 */
#include "startup/InAppUpdate.h"

#include "platform/core/App.h"
#include "platform/core/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "startup/FirebaseManager.h"

namespace sky {
namespace {

void WarnOfPlatform() { Log::Warning(InAppUpdate::TAG + "NOT SUPPORT PLATFORM"); }

}  // namespace

void InAppUpdate::Awake() {
  Scenes::KeepAcrossLoads(GetObject());
  updateButton->onClick.Subscribe(this, &InAppUpdate::ListenerUpdate);
  laterButton->onClick.Subscribe(this, &InAppUpdate::ListenerLater);
}

void InAppUpdate::Start() {
  content->SetActive(false);
  updateStatus->SetText("It's take a few seconds...");
}

Routine InAppUpdate::CheckForUpdate(std::function<void(bool)> isAvaiable) {
  if (App::Current().facts.platform == Platform::Android) co_return;
  updateButton->SetInteractable(false);
  WarnOfPlatform();
  CallIfSet(isAvaiable, false);
}

Routine InAppUpdate::DOShow(ErrorCallback onUpdateError, bool forceUpdate) {
  FirebaseManager::LogEvent("iau_show");
  OnUpdateError = std::move(onUpdateError);
  laterButton->GetObject().SetActive(!forceUpdate);
  // The routine keeps its own reference, so the loop does not read the member again between
  // frames.
  const Ref<GameObject> panel = content;
  panel->SetActive(true);
  while (panel && panel->IsActiveSelf()) co_await NextFrame();
}

Routine InAppUpdate::UpdateApp(ErrorCallback onUpdateError) {
  co_await EndOfFrame();
  WarnOfPlatform();
  CallIfSet(onUpdateError, "Not support platform");
}

void InAppUpdate::ListenerUpdate() {
  FirebaseManager::LogEvent("iau_click_update");
  updateStatus->SetText("Getting Update info...");
  SetButtonsInteractable(false);
  // Drops a check or update that this component started earlier, so that two never answer side by
  // side.
  StopAllRoutines();
  StartRoutine(CheckForUpdate([this](bool isAvailable) {
    // A negative answer ends the prompt; UpdateApp starts only after a positive one.
    if (!isAvailable) return Close("not_available");
    StartRoutine(UpdateApp([this](const std::string& error) { OnUpdateEnded(error); }));
  }));
}

void InAppUpdate::ListenerLater() {
  FirebaseManager::LogEvent("iau_click_later");
  SetButtonsInteractable(false);
  Close("later");
}

void InAppUpdate::OnUpdateEnded(const std::string& error) {
  // An empty text means success and closes the panel. Any other text is reported, and the panel
  // stays open with both buttons enabled for another try.
  if (error.empty()) return Close(error);
  CallIfSet(OnUpdateError, error);
  SetButtonsInteractable(true);
}

void InAppUpdate::Close(const std::string& reason) {
  // The reason is delivered before the panel is hidden, so the callback has run by the time DOShow
  // returns. LaunchSplash passes an empty callback, hence CallIfSet.
  CallIfSet(OnUpdateError, reason);
  content->SetActive(false);
}

void InAppUpdate::SetButtonsInteractable(bool value) {
  updateButton->SetInteractable(value);
  laterButton->SetInteractable(value);
}

}  // namespace sky
