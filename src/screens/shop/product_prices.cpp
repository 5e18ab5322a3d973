/*
 * Gives a product's price text, whether the player can afford it, and the text colour, which
 * follows from that same affordability check so the two agree.
 */
#include "screens/shop/product_prices.h"

#include "core/text/format.h"
#include "engine/scene/templates/theme.h"
#include "model/player_state.h"
#include "platform/store/in_app_purchase_manager.h"

namespace velmor::ProductExtensions {

std::string GetPriceString(const ShopProduct& product, std::optional<int> price) {
  // A caller's `price` has no effect on a cash product.
  if (product.PaymentType == PaymentType::Cash) return G::InAppPurchaseManager().GetStoreProductPrice(product.Id);
  return Format("{0:N0}", price.value_or(product.Price));
}

bool CheckBuyCondition(const ShopProduct& product, std::optional<int> price) {
  const UserData& user = *G::Uc().User;
  const int due = price.value_or(product.Price);
  switch (product.PaymentType) {
    case PaymentType::Gem:
      // An exact balance is enough: 100 gems pay a price of 100.
      return user.GetGem() >= due;
    case PaymentType::Gold:
      return user.Gold >= due;
    default:
      return true;
  }
}

Color GetPriceColor(const ShopProduct& product, std::optional<int> price) {
  return G::Theme().GetColor(CheckBuyCondition(product, price) ? "text" : "priceTooHigh");
}

}  // namespace velmor::ProductExtensions
