/*
 * Shows the version label once the data has loaded, because the bundle version comes from there,
 * and counts clicks on it into the debug mode. It also derives a package's file name from its
 * download address.
 */
#include "shell/VersionInfo.h"

#include <fmt/format.h>

#include "platform/core/App.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/DataManager.h"
#include "shell/DebugMode.h"

namespace sky {

void VersionInfo::SetText(std::string_view text) { version->SetText(text); }

void VersionInfo::Awake() {
  if (!version) version = Get<Text>();
  if (!button) button = Get<Button>();
  button->onClick.Subscribe(this, [] {
    DebugMode::SetCount(DebugMode::Count() + 1);
    Log::Info(fmt::format("VersionInfo {} click", DebugMode::Count()));
  });
  DataManager::OnLoaded->Subscribe(this, &VersionInfo::ShowVersion);
}

void VersionInfo::ShowVersion() {
  SetText(fmt::format("VERSION {} [{}]", App::Current().facts.version, DataManager::BundleVersion()));
}

std::string PackageInfo::FileName() const {
  const auto urlHas = [this](std::string_view text) { return dowloadUrl.find(text) != std::string::npos; };
  if (urlHas(PACKAGE_EXTENSION) || urlHas("export=download")) {
    return fmt::format("{}-{}.{}", name, version, PACKAGE_EXTENSION);
  }
  // Keeps what follows the last slash: "a/b/tool.tgz" gives "tool.tgz". Without a slash, rfind's
  // npos plus 1 wraps to 0 and the whole text is kept.
  if (urlHas(".tgz")) return dowloadUrl.substr(dowloadUrl.rfind('/') + 1);
  return name + "-" + version;
}

}  // namespace sky
