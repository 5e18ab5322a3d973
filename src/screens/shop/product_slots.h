// The slots of the shop. A slot is only its template; a setter made with the product decides what it shows, whether it
// can be bought now, and what a tap does. The small slots hold gems, gold, chests and today's cards; the large ones the
// packages for money: the daily package, the tier package and a festival's products.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/goods/goods.h"
#include "data/rows/shop_product.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "model/user/user_progress.h"

namespace velmor {

class CustomButton;
class Image;
class Label;
class ShopProductDisplayStand;
class ShopProductSlotSetter;
struct Chest;
struct PrGetDailyProduct;

// Pictures and texts that a setter fills by their place in these lists.
class GoodsView : public Component {
 public:
  VELMOR_COMPONENT(GoodsView, Component, ImageList, TextList)

  std::vector<Ref<Image>> ImageList;
  std::vector<Ref<Label>> TextList;
};

class ShopProductSlot : public Component {
 public:
  VELMOR_COMPONENT(ShopProductSlot, Component, Frame, Curtain, PriceIcon, Name, PriceText, BuyButton, View,
                   HorizontalLayout, OnButtonClicked)

  Ref<Image> Frame, Curtain, PriceIcon;
  Ref<Label> Name, PriceText;
  Ref<CustomButton> BuyButton;
  Ref<Node> View, HorizontalLayout;

  ShopProductSlotSetter* Setter() const { return _setter.get(); }
  // The slot owns its setter.
  template <class T, class... Arguments>
  T& MakeSetter(Arguments&&... arguments) {
    auto setter = std::make_unique<T>(std::forward<Arguments>(arguments)..., *this);
    T& made = *setter;
    _setter = std::move(setter);
    return made;
  }

  void OnButtonClicked();

 private:
  std::unique_ptr<ShopProductSlotSetter> _setter;
};

class ShopProductSlotSmall : public ShopProductSlot {
 public:
  VELMOR_COMPONENT(ShopProductSlotSmall, ShopProductSlot, Pattern, View_Default, View_Card, View_Upgrade)

  Ref<Image> Pattern;
  Ref<GoodsView> View_Default, View_Card, View_Upgrade;
};

class ShopProductSlotLarge : public ShopProductSlot {
 public:
  VELMOR_COMPONENT(ShopProductSlotLarge, ShopProductSlot, Bonus, BuyCountText, Bonus_Value, Value, Value_Text,
                   View_Arena, View_Arena_HorizontalLayout, View_Arena_GemCount, View_Arena_GoldCount, View_Daily,
                   View_Daily_Gem_Sub, View_Daily_Gold_Sub, View_Event, View_Event_Chest, View_Event_Gem_Text,
                   View_Event_Gold_Text, PriceTween)

  Ref<Node> Bonus;
  Ref<Label> BuyCountText, Bonus_Value;
  Ref<Node> Value;
  Ref<Label> Value_Text;
  Ref<GoodsView> View_Arena;
  Ref<Node> View_Arena_HorizontalLayout;
  Ref<Label> View_Arena_GemCount, View_Arena_GoldCount;
  Ref<GoodsView> View_Daily;
  Ref<Label> View_Daily_Gem_Sub, View_Daily_Gold_Sub;
  Ref<GoodsView> View_Event;
  Ref<Node> View_Event_Chest;
  Ref<Label> View_Event_Gem_Text, View_Event_Gold_Text;
  // How much the price of a daily package that can be collected pulses.
  float PriceTween = 1.08f;
};

// Raised when a package has been bought or a day's goods collected, for the special tab to show the slot afresh.
struct ShopBuyPackageProductEvent {
  ShopProductSlotSetter* Slot = nullptr;
};

class ShopProductSlotSetter {
 public:
  ShopProductSlotSetter(const ShopProduct& product, ShopProductSlot& slot);
  virtual ~ShopProductSlotSetter() = default;

  const ShopProduct& Product;
  Ref<CustomButton> BuyButton;
  std::function<void()> OnReset;
  // Laid over a slot that cannot be bought now.
  bool ImageGrayScaleMaterial = true;

  virtual void Init() = 0;
  virtual void OnClick() = 0;
  // `goodsPrice` replaces the row's price.
  virtual void UpdatePriceTextColor(std::optional<int> goodsPrice);
  virtual void UpdatePriceText(std::optional<int> goodsPrice);
  virtual bool Purchasable() const { return true; }

  // Reads the player's records again.
  void Reset();
  ShopProductSlot& BaseSlot() const { return *_slot; }

 protected:
  // The price, its colour and the name.
  void CommonStart();
  void ShowSoldOut(bool soldOut) const;
  // Where the flying goods start.
  Vec3 SlotPosition() const;
  // Buys a package for money; the goods fly in from where `startOf` says, or without it simply appear in the bar.
  void BuyCashProduct(std::function<Vec3(GoodsType)> startOf);

 private:
  Ref<ShopProductSlot> _slot;
};

// Gems, gold and chests.
class GoodsProductSlotSetter : public ShopProductSlotSetter {
 public:
  GoodsProductSlotSetter(const ShopProduct& product, ShopProductSlot& slot);

  void Init() override;
  void OnClick() override;
  void UpdatePriceTextColor(std::optional<int> goodsPrice) override;
  // The chest and its price at the player's present tier.
  void UpdateChestProduct();

 private:
  ShopProductSlotSmall& Slot() const;
  void BuyGems();

  // The chest at the player's tier, when there is one.
  const Chest* _chest = nullptr;
  std::optional<int> _shownPrice;
};

// One of today's cards.
class TodayProductSlotSetter : public ShopProductSlotSetter {
 public:
  TodayProductSlotSetter(const ShopProduct& product, ShopProductSlot& slot);

  void Init() override;
  void OnClick() override;
  bool Purchasable() const override;

 private:
  ShopProductSlotSmall& Slot() const;
  void Restore();
};

class DailyProductSlotSetter : public ShopProductSlotSetter {
 public:
  static constexpr int NumTextlistIdx = 3;
  static constexpr int IdxTextDescription = 6;

  DailyProductSlotSetter(const ShopProduct& product, ShopProductDisplayStand& dailyStand, ShopProductSlot& slot);

  void Init() override;
  void OnClick() override;
  bool Purchasable() const override { return !_userSpecialProduct; }
  void Hide();

 private:
  ShopProductSlotLarge& Slot() const;
  void Restore();
  void UpdateStand(ShopProductDisplayStand& stand) const;
  // Whether today's goods have been collected already.
  bool IsReceivedToday() const;
  void Collect();
  void OnCollected(const PrGetDailyProduct& result);
  void AnimateGoods(const std::vector<Goods>& goods) const;
  friend Task ProcessCollectDailyProduct(int productId, Ref<ShopProductSlot> slot);

  Ref<ShopProductDisplayStand> _dailyStand;
  std::optional<UserSpecialProduct> _userSpecialProduct;
  DateTime _purchaseTime;
  Tween _priceTween;
  bool _isCollecting = false;
};

class TierProductSlotSetter : public ShopProductSlotSetter {
 public:
  TierProductSlotSetter(const ShopProduct& product, ShopProductDisplayStand& tierStand, ShopProductSlot& slot);

  void Init() override;
  void OnClick() override;
  bool Purchasable() const override;

 private:
  ShopProductSlotLarge& Slot() const;
  void UpdateStand(ShopProductDisplayStand& stand);

  DateTime _expiredDate;
};

class EventProductSlotSetter : public ShopProductSlotSetter {
 public:
  EventProductSlotSetter(const ShopProduct& product, ShopProductSlot& slot);

  // The festival's end.
  int64_t ExpiredDateTicks = 0;

  void Init() override;
  void OnClick() override;
  bool Purchasable() const override;
  void CloseSlot();

 private:
  ShopProductSlotLarge& Slot() const;

  std::optional<UserSpecialProduct> _userSpecialProduct;
};

}  // namespace velmor
