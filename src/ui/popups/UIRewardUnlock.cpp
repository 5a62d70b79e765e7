/*
 * Looks up the unlocked car's avatar by its id and puts it on the popup.
 */
#include "ui/popups/UIRewardUnlock.h"

#include "gameplay/catalogue/GameDataManager.h"
#include "platform/widgets/Image.h"

namespace sky {

void UIRewardUnlockCarController::Init(const CarItemData& carData) {
  carAva->SetSprite(GameDataManager::Instance()->GetItemAvatar(ItemType::Car, carData.id));
}

}  // namespace sky
