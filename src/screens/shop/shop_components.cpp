/*
 * Adds the shop's component types to the registry it is given: the page with its tabs, the stands
 * and slots, and the purchase dialogs. A new component of the shop has to be named here too.
 */
#include "screens/shop/shop_components.h"

#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/scene/component_registry.h"
#include "screens/chests/chest_contents.h"
#include "screens/shop/display_stand.h"
#include "screens/shop/main_scene_shop.h"
#include "screens/shop/product_slots.h"
#include "screens/shop/purchase_check_dialogs.h"
#include "screens/shop/shop_ad_slot.h"
#include "ui/cards/card_count_gauge.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

void RegisterShopComponents(ComponentRegistry& registry) {
  registry.Add<MainScene_Shop, MainScene_Shop_Chest, MainScene_Shop_Gem, MainScene_Shop_Gold, MainScene_Shop_Special>();
  registry.Add<ShopProductDisplayStand, GoodsView, ShopProductSlotSmall, ShopProductSlotLarge, ShopAdSlot>();
  // CardPurchaseCheckDialog_Goods is a row, not a dialog; CardPurchaseCheckDialog requires it on
  // each node it clones.
  registry.Add<ChestPurchaseCheckDialog, CardPurchaseCheckDialog, CardPurchaseCheckDialog_Goods,
               WealthPurchaseCheckDialog>();
}

}  // namespace velmor
