// The shop page and its four tabs: special offers, chests, gems and gold. Each tab lists its products in the order of
// the table, in titled stands of slots. The lists are built once and then only recoloured or read again, except the
// special tab's, which is built afresh on the next showing whenever its offers have changed.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/locale/language_code.h"
#include "core/time/active_timer.h"
#include "engine/canvas/drawing/sprite.h"
#include "resources/resource_category.h"
#include "ui/dialogs/arguments/shop.h"
#include "ui/navigation/page_item.h"
#include "ui/navigation/tab_controller.h"

namespace velmor {

class Image;
class ScrollView;
class ShopAdSlot;
class ShopProductDisplayStand;
class ShopProductSlot;
class ShopProductSlotSetter;
struct FestivalShopPackage;
struct ShopBuyPackageProductEvent;
struct ShopProduct;

namespace FestivalShopPackageExtension {

// In the player's language, else in English, else empty.
std::string GetEventTitle(const FestivalShopPackage& package, LanguageCode language);
// Empty when the package has no banner.
std::string MakeBannerUrl(const FestivalShopPackage& package, const std::string& baseUrl, LanguageCode language);

}  // namespace FestivalShopPackageExtension

class MainScene_Shop : public PageItem {
 public:
  using Argument = ShopPageArgument;

  VELMOR_COMPONENT(MainScene_Shop, PageItem, TabController)

  Ref<velmor::TabController> TabController;

  std::string Title() const override { return "Shop"; }
  void OnPageShow(const std::any& parameter) override;

 private:
  void OnDestroy() override;
};

class MainScene_Shop_Base : public TabPage {
 public:
  VELMOR_COMPONENT(MainScene_Shop_Base, TabPage, ScrollRect)

  Ref<ScrollView> ScrollRect;

 protected:
  ShopProductDisplayStand& InstantiateDisplayStandAt(Node& parent, const std::string& title) const;
  // A slot of that template under `parent`, named after the product so that it can be found.
  ShopProductSlot& AddShopProductSlot(Node& parent, const std::string& slotTemplate, const ShopProduct& product) const;
  void MoveToSlotHead() const;
  static void DestroyChildAllExceptFirst(Node& container);
  static void DestroyChildrenFrom(Node& container, int first);
};

// The chest, gem and gold tabs: a banner, and one stand of small slots.
class ShopGoodsTab : public MainScene_Shop_Base {
 public:
  VELMOR_COMPONENT(ShopGoodsTab, MainScene_Shop_Base, DisplayStandSlots)

  Ref<Node> DisplayStandSlots;

 protected:
  struct Look {
    const char* StandTitle;
    const char* EmptyText;
    // The banner's nodes where the pictures go, and the pictures: left, right and centre.
    const char* Placement;
    std::array<const char*, 3> Icons;
    ResourceCategoryType IconCategory;
  };

  virtual Look GetLook() const = 0;
  virtual bool IsListed(const ShopProduct& product) const = 0;
  // On each later showing, and when the player's goods change.
  virtual void Refresh() {}

  std::vector<Ref<ShopProductSlot>> _slots;

 private:
  void OnPageShow(const std::any& parameter) override;
  void OnPageHide(bool onDestroy) override;
  void SetTopBanner();
  void Build();

  bool _isBuilt = false;
};

class MainScene_Shop_Chest : public ShopGoodsTab {
 public:
  VELMOR_COMPONENT(MainScene_Shop_Chest, ShopGoodsTab)

 private:
  Look GetLook() const override;
  bool IsListed(const ShopProduct& product) const override;
  void Refresh() override;
};

class MainScene_Shop_Gem : public ShopGoodsTab {
 public:
  VELMOR_COMPONENT(MainScene_Shop_Gem, ShopGoodsTab)

 private:
  Look GetLook() const override;
  // Only what the store sells: none where there is no store.
  bool IsListed(const ShopProduct& product) const override;
};

class MainScene_Shop_Gold : public ShopGoodsTab {
 public:
  VELMOR_COMPONENT(MainScene_Shop_Gold, ShopGoodsTab)

 private:
  Look GetLook() const override;
  bool IsListed(const ShopProduct& product) const override;
  void Refresh() override;
};

struct MainSceneShopSpecialAccessor {
  Ref<Node> DisplayStandSlots, Topmost;
  Ref<Image> Topmost_Banner;
  // The pictures that stand on the banner's own art, and give way to a festival's banner.
  Ref<Node> Topmost_Wares;
  Ref<ShopAdSlot> Topmost_ShopAdSlot;
  VELMOR_ACCESSOR(MainSceneShopSpecialAccessor, DisplayStandSlots, Topmost, Topmost_Banner, Topmost_Wares,
                  Topmost_ShopAdSlot)
};

// Today's cards, the daily packages, the tier package and a festival's products, under a banner and the free gems.
class MainScene_Shop_Special : public MainScene_Shop_Base {
 public:
  VELMOR_COMPONENT(MainScene_Shop_Special, MainScene_Shop_Base, Accessor)

  MainSceneShopSpecialAccessor Accessor;

 private:
  friend Task ProcessRefreshShop(Ref<MainScene_Shop_Special> tab);
  friend Task ProcessBannerDownloading(Ref<MainScene_Shop_Special> tab);

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnPageShow(const std::any& parameter) override;

  void SetTopBanner();
  void LoadTopBannerImage();
  void BuildDisplayStands();
  void BuildTodayDisplayStands(bool refresh);
  void BuildDailyDisplayStands();
  void BuildTierDisplayStands();
  void BuildEventDisplayStands();
  ShopProductDisplayStand& AddDisplayStand();
  void RefreshShopWhenDue();
  void RecolourPrices() const;

  void OnRefreshArenaProduct() { _rebuildDisplayStands = true; }
  void OnRefreshTodayProduct();
  void OnRefreshProductSlot(const ShopBuyPackageProductEvent& event);

  std::shared_ptr<const FestivalShopPackage> _festivalShopPackage;
  SpritePtr _eventBannerSprite;
  std::vector<Ref<ShopProductDisplayStand>> _displayStands;
  std::vector<Ref<ShopProductSlot>> _productSlots;
  Ref<ShopProductDisplayStand> _todayDisplayStand;
  bool _rebuildDisplayStands = true;

  ActiveTimer _refreshTimer{TimerUpdateType::IndependentUpdate};
  // A refused refresh is tried again after a pause that grows, and the dialogs close only once for it.
  ActiveTimer _refreshRetry{TimerUpdateType::IndependentUpdate};
  float _refreshRetrySeconds = 0;
  bool _isRefreshing = false;
  bool _dialogsClosedForRefresh = false;
};

}  // namespace velmor
