#pragma once

#include "platform/widgets/Layout.h"
#include "platform/widgets/Text.h"

namespace sky {

/// Lays out everything under its rectangle at once, when it is enabled and whenever its text changes.
class ContentFitterRefresh : public Component {
 public:
  Ref<Text> contentText;
  Ref<RectTransform> rectTransform;

  void RefreshContentFitters() { RefreshContentFitter(rectTransform.Get()); }
  static void RefreshContentFitter(RectTransform* rect) {
    if (rect && rect->GetObject().IsActiveSelf()) RebuildLayout(*rect);
  }

 private:
  void Awake() override { rectTransform = Get<RectTransform>(); }
  void OnEnable() override { RefreshContentFitters(); }
  void Start() override {
    if (contentText) contentText->onLayoutDirty.Subscribe(this, &ContentFitterRefresh::RefreshContentFitters);
  }
};

using ContentFitterTextRefresh = ContentFitterRefresh;

}  // namespace sky
