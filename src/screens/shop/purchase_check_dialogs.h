// The questions between a slot of the shop and a purchase for gems, gold or dust: a chest, one of today's cards, or a
// pile of gold. Each shows what the product gives and its price, checks what the rules allow before anything is sent,
// and keeps its buy button off while the request is out, so that a second tap never pays twice.
#pragma once

#include <functional>
#include <vector>

#include "data/enums/result_code.h"
#include "data/goods/goods.h"
#include "data/rows/chest.h"
#include "data/rows/shop_product.h"
#include "resources/async_handle.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class CardCountGauge;
class ChestContents;
class CustomButton;
class Label;

struct ChestPurchaseCheckDialogAccessor {
  Ref<Label> Title, Chest_TierName, BuyButton_Price_Text;
  Ref<Image> Chest_Illust, BuyButton_Price_Icon;
  Ref<ChestContents> Summary;
  Ref<CustomButton> BuyButton;
  VELMOR_ACCESSOR(ChestPurchaseCheckDialogAccessor, Title, Chest_TierName, BuyButton_Price_Text, Chest_Illust,
                  BuyButton_Price_Icon, Summary, BuyButton)
};

class ChestPurchaseCheckDialog : public UiDialog {
 public:
  struct Argument {
    // The chest of the product at the player's tier.
    int ChestId = 0;
    const ShopProduct* Product = nullptr;
    std::vector<Goods> Rewards;
    std::vector<Goods> GrindedRewards;
    bool IsWatchAd = false;
    velmor::ChestType ChestType = ChestType::Normal;
  };

  VELMOR_COMPONENT(ChestPurchaseCheckDialog, UiDialog, Accessor, OnBuyButtonClicked)

  ChestPurchaseCheckDialogAccessor Accessor;

 private:
  friend Task ProcessBuyChest(int productId, int chestId, Ref<ChestPurchaseCheckDialog> dialog);

  Task ProcessPrepareShow(std::any param) override;
  AsyncHandle BuildChest(int chestId);
  ResultCode CheckBuyCondition() const;
  void OnBuyButtonClicked();

  const ShopProduct* _product = nullptr;
  int _chestId = 0;
};

// One thing that a card product gives: the card itself, or gold or gems that come with it.
class CardPurchaseCheckDialog_Goods : public Component {
 public:
  VELMOR_COMPONENT(CardPurchaseCheckDialog_Goods, Component, CardFrame, CardFrame_Effect, CardFrame_Image,
                   CardFrame_Name, DefaultFrame, DefaultFrame_Image, Value)

  Ref<Node> CardFrame, CardFrame_Effect, DefaultFrame;
  Ref<Image> CardFrame_Image, DefaultFrame_Image;
  Ref<Label> CardFrame_Name, Value;

  // The dialog's gauge shows the count of the last card row.
  AsyncHandle InitGoods(const ShopProduct& product, Goods goods, CardCountGauge& gauge);
  void RefreshCardCountAndShowGoodsAnimation(CardCountGauge& gauge);

 private:
  AsyncHandle InitCard(CardCountGauge& gauge);

  Goods _goods = Goods::Empty();
};

struct CardPurchaseCheckDialogAccessor {
  Ref<Label> Title, BuyButton_Price_Text;
  Ref<Image> BuyButton_Price_Icon;
  Ref<CustomButton> BuyButton;
  Ref<Node> SaleOut, GoodsSlot, Goods;
  Ref<CardCountGauge> CardCount;
  VELMOR_ACCESSOR(CardPurchaseCheckDialogAccessor, Title, BuyButton_Price_Text, BuyButton_Price_Icon, BuyButton,
                  SaleOut, GoodsSlot, Goods, CardCount)
};

class CardPurchaseCheckDialog : public UiDialog {
 public:
  struct Argument {
    const ShopProduct* Product = nullptr;
    // After the purchase; may be empty.
    std::function<void()> OnSuccess;
  };

  VELMOR_COMPONENT(CardPurchaseCheckDialog, UiDialog, Accessor, OnBuyButtonClicked)

  CardPurchaseCheckDialogAccessor Accessor;

  // The card of today's offer, or nothing; then whatever else the product gives.
  static Goods CreateCardGoods(const ShopProduct& product, int cardId);

 private:
  friend Task ProcessBuyCard(int productId, int cardId, Ref<CardPurchaseCheckDialog> dialog);

  Task ProcessPrepareShow(std::any param) override;
  void OnHide() override;
  std::vector<AsyncHandle> InstantiateCard();
  void OnBuyButtonClicked();
  void SuccessBuyProduct();

  const ShopProduct* _product = nullptr;
  std::function<void()> _onSuccess;
  int _cardId = 0;
  std::vector<Goods> _productGoods;
  std::vector<Ref<CardPurchaseCheckDialog_Goods>> _goods;
};

struct WealthPurchaseCheckDialogAccessor {
  Ref<Label> Title, Goods_Value, BuyButton_Price_Text;
  Ref<Image> Goods_Image, BuyButton_Price_Icon;
  Ref<CustomButton> BuyButton;
  VELMOR_ACCESSOR(WealthPurchaseCheckDialogAccessor, Title, Goods_Value, BuyButton_Price_Text, Goods_Image,
                  BuyButton_Price_Icon, BuyButton)
};

class WealthPurchaseCheckDialog : public UiDialog {
 public:
  struct Argument {
    const ShopProduct* Product = nullptr;
    // Where the slot is, for the gold to fly from.
    Vec3 ProductPosition{0};
  };

  VELMOR_COMPONENT(WealthPurchaseCheckDialog, UiDialog, Accessor)

  WealthPurchaseCheckDialogAccessor Accessor;

 private:
  friend Task ProcessBuyWealth(int productId, Goods goods, Vec3 from, Ref<WealthPurchaseCheckDialog> dialog);

  Task ProcessPrepareShow(std::any param) override;
  void OnBuyButtonClicked(Goods goods);

  const ShopProduct* _product = nullptr;
  Vec3 _position{0};
};

}  // namespace velmor
