/*
 * Builds the pill that shows the player's coins and the template of the coin that flies to it.
 */
#include "content/screens/CoinCounter.h"

#include "ui/garage/UICoinsController.h"

namespace sky {

Text& BuildCoinCounter(Widget& parent, Place place) {
  Text& text = CoinPill(parent, "coinsTxt", place);
  // The controller sits on the pill, not on the text.
  text.GetObject().Parent()->Add<UICoinsController>().coinsTxt = text;
  return text;
}

Template FlyingCoinTemplate() {
  return {"iconMoney", [](GameObject& icon) { Picture(RectOf(icon).GetObject(), "coin", Icon::Coin); }};
}

}  // namespace sky
