#include "content/screens/CoinCounter.h"

#include "ui/garage/UICoinsController.h"

namespace sky {

Text& BuildCoinCounter(Widget& parent, Place place) {
  Text& text = CoinPill(parent, "coinsTxt", place);
  text.GetObject().Parent()->Add<UICoinsController>().coinsTxt = text;
  return text;
}

}  // namespace sky
