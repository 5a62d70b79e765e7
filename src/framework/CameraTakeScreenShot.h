#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class Camera;
class Texture;

/// A tool that renders a camera into PNG files. An empty file name stands for "SS-" and the local time;
/// one that would leave its folder is an error.
class CameraTakeScreenShot : public Component {
 public:
  int UpScale = 4;  ///< times the screen's size
  Ref<Camera> cameraMain;
  std::vector<Ref<GameObject>> captureObjects;

  Texture Screenshot() const;
  /// To the user's desktop folder.
  std::filesystem::path SaveScreenshot(const std::string& fileName = {}) const;
  std::filesystem::path SaveScreenshotToPersistentData(const std::string& fileName = {}) const;
  /// The screen as it is, widgets included, to the desktop folder.
  void CaptureScreenshot() const;
  /// A picture of each of `captureObjects` on its own, named after it.
  Routine SaveAllScreenshot();
};

}  // namespace sky
