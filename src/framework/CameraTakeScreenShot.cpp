/*
 * Turns a rendered camera view or the current screen into PNG files. The saves share one helper
 * that settles the name, makes the folder and writes, so they differ just in picture source and
 * folder. The batch routine shows one object at a time and spreads its work over frames.
 */
#include "framework/CameraTakeScreenShot.h"

#include <fmt/chrono.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/core/App.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Files.h"

namespace sky {
namespace {

std::filesystem::path DesktopFolder() {
  if (const char* desktop = std::getenv("XDG_DESKTOP_DIR")) return desktop;
  if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / "Desktop";
  throw std::runtime_error("There is no desktop folder");
}

std::filesystem::path Save(const Texture& picture, const std::filesystem::path& folder, std::string fileName) {
  if (fileName.empty()) {
    const std::time_t now = std::chrono::system_clock::to_time_t(App::Current().Now());
    fileName = fmt::format("SS-{:%Y.%m.%d.%H.%M.%S}.png", fmt::localtime(now));
  }
  // Runs before the folder is made, so a refused name leaves nothing on disk.
  if (!Files::IsSafeName(fileName)) throw std::invalid_argument("Not a file name: " + fileName);
  const std::filesystem::path path = folder / fileName;
  std::filesystem::create_directories(path.parent_path());
  picture.SavePng(path);
  return path;
}

}  // namespace

Texture CameraTakeScreenShot::Screenshot() const {
  // At the default `UpScale` of 4, a 1920 by 1080 screen gives a picture of 7680 by 4320.
  return cameraMain->Render(App::Current().facts.screenSize * UpScale);
}

std::filesystem::path CameraTakeScreenShot::SaveScreenshot(const std::string& fileName) const {
  return Save(Screenshot(), DesktopFolder(), fileName);
}

std::filesystem::path CameraTakeScreenShot::SaveScreenshotToPersistentData(const std::string& fileName) const {
  return Save(Screenshot(), App::Current().facts.dataFolder, fileName);
}

void CameraTakeScreenShot::CaptureScreenshot() const { Save(Graphics::CaptureScreen(), DesktopFolder(), {}); }

Routine CameraTakeScreenShot::SaveAllScreenshot() {
  for (const Ref<GameObject>& subject : captureObjects) {
    // Hides all but the current subject. Once the routine ends, the last one is still shown.
    for (const Ref<GameObject>& object : captureObjects) object->SetActive(object == subject);
    co_await EndOfFrame();
    SaveScreenshot(subject->name + ".png");
    co_await EndOfFrame();
  }
}

}  // namespace sky
