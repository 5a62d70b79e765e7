#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class Button;
class Text;

/// The version label, whose taps count towards debug mode.
class VersionInfo : public Component {
 public:
  Ref<Text> version;
  Ref<Button> button;

  void SetText(std::string_view text);

 private:
  void Awake() override;
  void Start() override { ShowVersion(); }

  void ShowVersion();
};

/// One package of the ad kit.
struct PackageInfo {
  static constexpr std::string_view PACKAGE_EXTENSION = ".package";

  std::string name;
  std::string displayName;
  std::string version;
  std::string dowloadUrl;
  bool isRequest = true;

  std::string FileName() const;
};

struct PackageInfoSettings {
  std::vector<PackageInfo> packages;
};

}  // namespace sky
