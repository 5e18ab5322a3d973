// The picture and the words for some goods.
#pragma once

#include <string>

#include "data/goods/goods_names.h"
#include "resources/resource_category.h"

namespace velmor::GoodsExtensions {

// `None`, and an empty name, for goods without a picture. A chest has a smaller one for where it is a reward.
ResourceCategoryType GetIconCategory(Goods goods, bool isReward = false);
std::string GetIconName(Goods goods, bool isReward = false);

// How large a pile to show for that much gold or that many gems, from 1, going by the shop's offers.
int GetGoodsSortOrder(Goods goods);

std::string GetUndecoratedGoodsName(Goods goods);
std::string GetFormattedGoodsAmount(Goods goods);
bool IsCardType(Goods goods);

}  // namespace velmor::GoodsExtensions
