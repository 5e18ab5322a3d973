// How the shop writes a price and whether the player can pay it. A price in money is the store's own text; any other is
// the row's, unless the caller has a price of the player's own, such as a chest's at their tier.
#pragma once

#include <optional>
#include <string>

#include "core/math/color.h"
#include "data/rows/shop_product.h"

namespace velmor::ProductExtensions {

std::string GetPriceString(const ShopProduct& product, std::optional<int> price = {});
// Gems count bought and earned ones together. Money and dust are never short here.
bool CheckBuyCondition(const ShopProduct& product, std::optional<int> price = {});
// The usual text colour, or the colour of a price out of reach.
Color GetPriceColor(const ShopProduct& product, std::optional<int> price = {});

}  // namespace velmor::ProductExtensions
