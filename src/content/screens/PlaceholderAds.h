#pragma once

namespace sky {

/// Registers what the player sees of the mobile-ads stand-in: full-screen cards, banners and native content.
void RegisterPlaceholderAds();

}  // namespace sky
