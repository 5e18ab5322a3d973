/*
 * Sends each reward to the stat bar in the form that the bar can show.
 */
#include "screens/progress/reward_flights.h"

#include "data/goods/goods_names.h"
#include "ui/widgets/bars/stat_bar.h"

namespace velmor {

void FlyRewardsToStatBar(std::span<const Goods> rewards, bool isGrinded,
                         const std::function<Vec3(const Goods&)>& originOf) {
  StatBar* bar = G::StatBar();
  // Without a bar nothing is animated and `originOf` is not called.
  if (!bar) return;
  for (const Goods& goods : rewards) {
    if (isGrinded) {
      // The amount is the dust that the goods are worth when ground, not their own value.
      bar->ShowGoodsAnimation(GoodsType::Dust, GoodsExtensions::GetDustOnGrind(goods), originOf(goods));
      continue;
    }
    switch (goods.Type) {
      case GoodsType::Gold:
      case GoodsType::Gem:
      case GoodsType::Dust:
        bar->ShowGoodsAnimation(goods.Type, goods.Value, originOf(goods));
        break;
      case GoodsType::Exp:
        bar->ShowExpAnimation(goods.Value, originOf(goods));
        break;
      // Here the origin is not asked for, since nothing flies.
      default:
        bar->RefreshCurrentGoods(goods.Type);
    }
  }
}

}  // namespace velmor
