/*
 * Runs the shop page and its tabs. The goods tabs build their slots on the first showing and
 * afterwards call Refresh, while the special tab builds its stands again on a showing that finds
 * _rebuildDisplayStands set. Changes of the player's offers, a purchase and the end of a festival
 * set that flag. About once a second the special tab also runs its stands' OnUpdate and asks the
 * server for new cards when they are due. The banner download and that request are tasks that hold
 * the tab by Ref and test it before touching it again, since it may be gone by then.
 */
#include "screens/shop/main_scene_shop.h"

#include <algorithm>

#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/time/clock.h"
#include "data/festivals/festival_manager.h"
#include "data/festivals/festival_texts.h"
#include "data/rows/localization_info.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/layout/layout_queue.h"
#include "engine/scene/engine.h"
#include "engine/system/http.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "model/rules/shop.h"
#include "net/config/server_end_point_data.h"
#include "net/requests/families/shop_task_processor.h"
#include "net/session/session.h"
#include "platform/store/in_app_purchase_manager.h"
#include "resources/pre_loader.h"
#include "resources/resource_manager.h"
#include "resources/settings/application_config.h"
#include "screens/shop/display_stand.h"
#include "screens/shop/product_slots.h"
#include "screens/shop/shop_ad_slot.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/images.h"
#include "ui/display/time_texts.h"
#include "ui/widgets/bars/stat_bar.h"

namespace velmor {
namespace {

using enum ResourceCategoryType;

constexpr Logger kLog("Shop");
// The pause after a refused refresh starts here and doubles up to kLongestRetrySeconds.
constexpr float kFirstRetrySeconds = 5;
constexpr float kLongestRetrySeconds = 300;

const char* const kNothingOnSale = "Nothing is on sale here just now.";
// Small slots serve the goods tabs and today's items; large ones serve the daily, tier and event
// stands, which also call UseLargeGrid.
const char* const kSmallSlot = "ShopProductSlotSmall";
const char* const kLargeSlot = "ShopProductSlotLarge";

// Copies where a picture goes, and how large it is, from a node of the banner that marks its place.
void PlaceOn(Image& image, const Node& placement) {
  Node& node = image.GetNode();
  node.SetAnchoredPosition(placement.AnchoredPosition());
  node.SetLocalRotation(placement.LocalRotation());
  node.SetSize(placement.Size());
}

// Null when the node has no slot, the slot has no setter yet, or the setter is of another kind, so
// callers can run it over mixed children.
template <class Setter>
Setter* SetterOf(const Node& slotNode) {
  const auto* slot = slotNode.GetComponent<ShopProductSlot>();
  return slot ? dynamic_cast<Setter*>(slot->Setter()) : nullptr;
}

// Slots that are gone or have no setter are passed over.
void RecolourAll(const std::vector<Ref<ShopProductSlot>>& slots) {
  for (const Ref<ShopProductSlot>& slot : slots) {
    if (slot && slot->Setter()) slot->Setter()->UpdatePriceTextColor(std::nullopt);
  }
}

}  // namespace

namespace FestivalShopPackageExtension {

std::string GetEventTitle(const FestivalShopPackage& package, LanguageCode language) {
  const FestivalTitle* title = FindInLanguage(package.EventTitles, language);
  return title ? title->Title : "";
}

// With the base "root", the key code "xx" and the BannerUrl "sale.png" this gives
// "root/xx_sale.png". A BannerUrl that is unset and one that is empty are treated alike.
std::string MakeBannerUrl(const FestivalShopPackage& package, const std::string& baseUrl, LanguageCode language) {
  if (package.BannerUrl.value_or("").empty()) return "";
  return Format("{0}/{1}_{2}", baseUrl, LocalizationInfo::GetKeyCode(language), *package.BannerUrl);
}

}  // namespace FestivalShopPackageExtension

void MainScene_Shop::OnPageShow(const std::any& parameter) {
  PageItem::OnPageShow(parameter);
  // The pointer form of any_cast gives null for an empty or foreign parameter instead of throwing,
  // and the first tab is then chosen.
  const auto* argument = std::any_cast<Argument>(&parameter);
  TabController->SetDirty();
  TabController->SelectTab(argument ? argument->PageIndex : 0);
  if (StatBar* bar = G::StatBar()) {
    bar->SetUserDataChangeFlagOnChangeUserContext(true);
    bar->RefreshCurrentGoods();
  }
}

void MainScene_Shop::OnDestroy() {
  // The cached pictures are dropped before the bundle, which is unloaded only if nothing uses it
  // any more.
  PreLoader& loader = G::PreLoader();
  for (const ResourceCategoryType category : {IllustShopEventSlot, IllustShopSlot}) {
    loader.ClearCache(category);
    loader.UnloadAssetBundleIfUnused(category);
  }
}

ShopProductDisplayStand& MainScene_Shop_Base::InstantiateDisplayStandAt(Node& parent, const std::string& title) const {
  auto* stand = G::ResourceManager().Instantiate<ShopProductDisplayStand>(UiTemplateMainScene,
                                                                          "ShopProductDisplayStand", &parent);
  // The result is a reference, so a missing template cannot be passed on as null and has to end
  // the build here.
  if (!stand) throw std::runtime_error("The shop's display stand is missing.");
  stand->SetActive(true);
  stand->Title->Text = title;
  // Clears whatever text the template carries; stands with a countdown fill it through OnUpdate.
  stand->Message->Text = "";
  return *stand;
}

ShopProductSlot& MainScene_Shop_Base::AddShopProductSlot(Node& parent, const std::string& slotTemplate,
                                                         const ShopProduct& product) const {
  auto* slot = G::ResourceManager().Instantiate<ShopProductSlot>(UiTemplateMainScene, slotTemplate, &parent);
  if (!slot) throw std::runtime_error("The shop's product slot is missing.");
  slot->GetNode().Name = Format("Product_{0}", product.Id);
  slot->SetActive(true);
  return *slot;
}

void MainScene_Shop_Base::MoveToSlotHead() const {
  // Movement is stopped first, or a scroll still running could carry the list away from the top,
  // which is position 1.
  ScrollRect->StopMovement();
  ScrollRect->SetVerticalNormalizedPosition(1);
}

// In the goods tabs the child that stays is the banner, which SetTopBanner has moved to the front.
void MainScene_Shop_Base::DestroyChildAllExceptFirst(Node& container) { DestroyChildrenFrom(container, 1); }

void MainScene_Shop_Base::DestroyChildrenFrom(Node& container, int first) {
  // Counting down keeps the indices still to be visited valid, whether or not a destroyed child
  // leaves the list at once.
  for (int i = container.ChildCount() - 1; i >= first; --i) {
    Node& child = container.Child(i);
    // Out of the layout at once; the node itself goes at the end of the frame.
    child.SetActive(false);
    child.Destroy();
  }
}

// Built when first shown rather than when loaded, since the pictures of an inactive tab do not load.
void ShopGoodsTab::OnPageShow(const std::any&) {
  // The first showing builds and scrolls to the top; later ones call Refresh and leave the scroll
  // position alone. The banner has to come before Build, which spares the container's first child.
  if (!std::exchange(_isBuilt, true)) {
    SetTopBanner();
    Build();
    MoveToSlotHead();
  } else {
    Refresh();
  }
  // Dropping the old registration first keeps a second showing without a hide between from running
  // Refresh twice for each change.
  G::EventSystem().UnregisterListenerAll(this);
  G::EventSystem().RegisterListener<UserDataChangeEvent>(this, [this] { Refresh(); });
}

// A hidden tab need not follow the player's changes, because the next showing calls Refresh
// anyway.
void ShopGoodsTab::OnPageHide(bool) { G::EventSystem().UnregisterListenerAll(this); }

void ShopGoodsTab::SetTopBanner() {
  Node* banner = G::ResourceManager().Instantiate(UiTemplateMainScene, "ShopTopBanner", DisplayStandSlots.Get());
  // The banner is decoration, so the tab goes on without it, whereas a missing stand or slot
  // throws.
  if (!banner) return;
  banner->SetAsFirstSibling();
  LoadSpriteAsync(banner->At("Mask/Banner").Require<Image>(), IllustShopSlot, "ShopTopBanner");
  const Look look = GetLook();
  const std::array<const char*, 3> sides{"Left", "Right", "Center"};
  // The order of sides must match that of Look::Icons. For the chest tab, i = 0 puts the node
  // "Icon/Icon_Left" where "ChestTf/ChestTf_Left" is and loads "Chest_Rarity_04" into it.
  for (int i = 0; i < 3; ++i) {
    auto& icon = banner->At(Format("Icon/Icon_{0}", sides[i])).Require<Image>();
    PlaceOn(icon, banner->At(Format("{0}/{0}_{1}", look.Placement, sides[i])));
    LoadSpriteAsync(icon, look.IconCategory, look.Icons[i]);
  }
}

void ShopGoodsTab::Build() {
  DestroyChildAllExceptFirst(*DisplayStandSlots);
  // The old slots' nodes have just been destroyed, so their references go too before new ones are
  // gathered.
  _slots.clear();
  ShopProductDisplayStand& stand = InstantiateDisplayStandAt(*DisplayStandSlots, Nls::Str(GetLook().StandTitle));
  for (const ShopProduct& product : ShopProduct::Table()) {
    if (!IsListed(product)) continue;
    ShopProductSlot& slot = AddShopProductSlot(stand.ShopProductSlots->GetNode(), kSmallSlot, product);
    slot.MakeSetter<GoodsProductSlotSetter>(product).Init();
    _slots.emplace_back(&slot);
  }
  // The text shows only when no product passed IsListed.
  stand.EmptyText->SetActive(_slots.empty());
  stand.EmptyText->Text = Nls::Str(GetLook().EmptyText);
  // Runs last, when the slots and the empty text are in their final state and can be measured
  // together.
  RebuildLayout(*DisplayStandSlots);
}

ShopGoodsTab::Look MainScene_Shop_Chest::GetLook() const {
  return {"Chest", kNothingOnSale, "ChestTf", {"Chest_Rarity_04", "Chest_Rarity_03", "Chest_Rarity_05"}, IllustChest};
}

bool MainScene_Shop_Chest::IsListed(const ShopProduct& product) const {
  return product.Type == ShopProductType::Chest && product.OnSale;
}

// The list itself stays as built; just the chest setters read their product again.
void MainScene_Shop_Chest::Refresh() {
  for (const Ref<ShopProductSlot>& slot : _slots) {
    if (auto* setter = slot ? dynamic_cast<GoodsProductSlotSetter*>(slot->Setter()) : nullptr) {
      setter->UpdateChestProduct();
    }
  }
}

ShopGoodsTab::Look MainScene_Shop_Gem::GetLook() const {
  return {"Gem",
          "Gems can be bought only where there is a store.",
          "GemTf",
          {"Gem_Icon_2", "Gem_Icon_4", "Gem_Icon_6"},
          IconCommon};
}

bool MainScene_Shop_Gem::IsListed(const ShopProduct& product) const {
  // The store decides here, not the row's OnSale as in the chest and gold tabs.
  return product.Type == ShopProductType::Gem && G::InAppPurchaseManager().IsOnSale(product.Id);
}

ShopGoodsTab::Look MainScene_Shop_Gold::GetLook() const {
  return {"Gold", kNothingOnSale, "GoldTf", {"Gold_Icon_4", "Gold_Icon_3", "Gold_Icon_5"}, IconCommon};
}

bool MainScene_Shop_Gold::IsListed(const ShopProduct& product) const {
  return product.Type == ShopProductType::Gold && product.OnSale;
}

// The gold products do not change with the player's goods, so new price colours are enough.
void MainScene_Shop_Gold::Refresh() { RecolourAll(_slots); }

// A failed download of the player's language is tried again in English, and only that failure is worth a line.
ValueTask<SpritePtr> ProcessBannerDownloadingInternal(std::string url, bool quiet) {
  const auto transfer = G::Http().Send(HttpRequest::Get(url));
  co_await transfer;
  std::string error = transfer->Response().Error();
  if (transfer->Response().Succeeded()) {
    try {
      // Bytes that make no picture throw here and are then handled like a failed transfer, with
      // the exception's text as the error.
      co_return std::make_shared<const Sprite>("Festival banner", std::move(transfer->Response().Body));
    } catch (const std::runtime_error& broken) {
      error = broken.what();
    }
  }
  if (!quiet) kLog.Error("ProcessBannerDownloading: EventProduct Banner Url is Invalid. Url={}, Error={}", url, error);
  co_return nullptr;
}

Task ProcessBannerDownloading(Ref<MainScene_Shop_Special> tab) {
  // Without a festival or a known server there is no address to build, and the banner stays as it
  // is.
  if (!tab || !tab->_festivalShopPackage || !G::Session().ServerEndPoint) co_return;
  // Own share of the package, since the tab may drop or replace its own during the downloads.
  const std::shared_ptr<const FestivalShopPackage> package = tab->_festivalShopPackage;
  const std::string base = G::Session().ServerEndPoint->ResourceUrl + "/ProductBanner";
  const std::string url = FestivalShopPackageExtension::MakeBannerUrl(*package, base, G::Config().LanguageCode);
  // An empty address means the package has no banner in any language, so English is not tried
  // either.
  if (url.empty()) co_return;
  SpritePtr sprite = (co_await ProcessBannerDownloadingInternal(url, true)).value_or(nullptr);
  if (!sprite) {
    const std::string english = FestivalShopPackageExtension::MakeBannerUrl(*package, base, LanguageCode::English);
    sprite = (co_await ProcessBannerDownloadingInternal(english, false)).value_or(nullptr);
  }
  // The tab is tested again because it may have been destroyed while the downloads ran.
  if (!sprite || !tab) co_return;
  // Kept so that later showings see a banner in place and do not download it again.
  tab->_eventBannerSprite = sprite;
  ClearSprite(*tab->Accessor.Topmost_Banner);
  tab->Accessor.Topmost_Banner->Sprite = sprite;
  tab->Accessor.Topmost_Wares->SetActive(false);
}

// Without a reply of its own: the new cards arrive as a change of the player.
Task ProcessRefreshShop(Ref<MainScene_Shop_Special> tab) {
  const bool isRefreshed = (co_await ShopTaskProcessor::ProcessRefreshShop()).has_value();
  // Nothing below may touch a tab that was destroyed while the request was under way.
  if (!tab) co_return;
  tab->_isRefreshing = false;
  // Refusals in a row give pauses of 5, 10, 20, 40, 80, 160 and then 300 seconds, as 320 is cut to
  // the limit. A success sets the pause back to 0, so the next refusal starts at 5 again.
  tab->_refreshRetrySeconds =
      isRefreshed ? 0 : std::clamp(tab->_refreshRetrySeconds * 2, kFirstRetrySeconds, kLongestRetrySeconds);
  tab->_refreshRetry.Start(tab->_refreshRetrySeconds);
}

void MainScene_Shop_Special::OnCreate() {
  // Registered once at creation, not on showing as in the goods tabs. Two of the handlers do more
  // than set the rebuild flag: they change the stands already built.
  EventSystem& events = G::EventSystem();
  events.RegisterListener<UserArenaProductChangeEvent>(this, [this] { OnRefreshArenaProduct(); });
  events.RegisterListener<UserShopProductIdHashChangeEvent>(this, [this] { OnRefreshTodayProduct(); });
  events.RegisterListener<ShopBuyPackageProductEvent>(this, &MainScene_Shop_Special::OnRefreshProductSlot);
}

void MainScene_Shop_Special::OnEnable() { _refreshTimer.Start(1); }

void MainScene_Shop_Special::OnFrame() {
  // The timer is started again each time it has run out, which makes the rest of this method a
  // tick of about one second.
  if (_refreshTimer.Active()) return;
  _refreshTimer.Start(1);
  // A stand's action may clear itself.
  for (const Ref<ShopProductDisplayStand>& stand : std::vector(_displayStands)) {
    if (!stand || !stand->OnUpdate) continue;
    const auto update = stand->OnUpdate;
    update(*stand);
  }
  RefreshShopWhenDue();
}

// Called on every tick, so it must hold back by itself while a request, a pause or a purchase is
// going on.
void MainScene_Shop_Special::RefreshShopWhenDue() {
  if (!UserExtensions::IsAlreadyPastShopRefreshTime(G::Uc())) {
    // The next refresh time lies ahead again, so the dialogs may be closed once more when it
    // comes.
    _dialogsClosedForRefresh = false;
    return;
  }
  // Closing the dialogs would take the paying box away from under a purchase.
  if (_isRefreshing || _refreshRetry.Active() || G::InAppPurchaseManager().IsPurchasing()) return;
  if (!std::exchange(_dialogsClosedForRefresh, true)) G::UiManager().HideAllModals();
  // Set before the task starts, so that a task ending at once cannot have its reset overwritten.
  // ProcessRefreshShop clears it whether the request succeeded or not.
  _isRefreshing = true;
  G::AppTasks().Start(ProcessRefreshShop(this));
}

void MainScene_Shop_Special::OnPageShow(const std::any&) {
  // The flag starts out true, so the first showing always builds. SetTopBanner goes first because
  // it picks the festival package that BuildEventDisplayStands reads.
  if (_rebuildDisplayStands) {
    SetTopBanner();
    BuildDisplayStands();
  } else {
    RecolourPrices();
  }
  Accessor.Topmost_ShopAdSlot->Set();
  MoveToSlotHead();
  G::BadgeContext().ResetNewSpecialProductCount();
}

void MainScene_Shop_Special::RecolourPrices() const { RecolourAll(_productSlots); }

void MainScene_Shop_Special::SetTopBanner() {
  const auto packages =
      G::FestivalManager().ShopPackageContext()->GetFestivals(G::Uc().User->RegisterCountry.value_or(""));
  // Chosen afresh each time: of the packages that have not ended, the one with the highest Id
  // wins, so with Ids 4 and 7 running it is 7.
  _festivalShopPackage = nullptr;
  for (const auto& package : packages) {
    if (package->EndTime < Clock::UtcNow()) continue;
    if (!_festivalShopPackage || package->Id > _festivalShopPackage->Id) _festivalShopPackage = package;
  }
  if (!_festivalShopPackage) {
    // When the festival is over, its banner is given up and the shop's own picture and wares come
    // back. With neither a festival nor a banner there is nothing to change.
    if (std::exchange(_eventBannerSprite, nullptr)) LoadTopBannerImage();
  } else if (!_eventBannerSprite) {
    LoadTopBannerImage();
  }
}

void MainScene_Shop_Special::LoadTopBannerImage() {
  if (!_festivalShopPackage) {
    LoadSpriteAsync(*Accessor.Topmost_Banner, IllustShopSlot, "ShopTopBanner");
    Accessor.Topmost_Wares->SetActive(true);
  } else if (!_eventBannerSprite) {
    G::AppTasks().Start(ProcessBannerDownloading(this));
  }
}

// Stands appear in the order of these calls, and being in _displayStands is what gets their
// OnUpdate run by OnFrame.
ShopProductDisplayStand& MainScene_Shop_Special::AddDisplayStand() {
  ShopProductDisplayStand& stand = InstantiateDisplayStandAt(*Accessor.DisplayStandSlots, "");
  _displayStands.emplace_back(&stand);
  return stand;
}

void MainScene_Shop_Special::BuildDisplayStands() {
  // Cleared before the stands are built, because the event stand runs its OnUpdate during the
  // build and sets the flag again if the festival has just ended.
  _rebuildDisplayStands = false;
  DestroyChildAllExceptFirst(*Accessor.DisplayStandSlots);
  // These lists refer to the nodes just destroyed and are filled again by the builders below.
  _displayStands.clear();
  _productSlots.clear();
  _todayDisplayStand = nullptr;
  BuildTodayDisplayStands(false);
  BuildDailyDisplayStands();
  BuildTierDisplayStands();
  BuildEventDisplayStands();
  RebuildLayout(*Accessor.DisplayStandSlots);
  MoveToSlotHead();
}

// With `refresh` the existing stand is kept and only its slots are replaced, so the other stands
// stay untouched; otherwise a new stand is added.
void MainScene_Shop_Special::BuildTodayDisplayStands(bool refresh) {
  std::vector<const ShopProduct*> products;
  for (const int productId : G::Uc().ShopProductCardProductIdHash.Keys()) {
    // Ids without a row in the table, or whose row is off sale, are left out.
    const ShopProduct* product = ShopProduct::Table().TryGet(productId);
    if (product && product->OnSale) products.push_back(product);
  }
  if (refresh) {
    // Before the first build there is nothing to refresh, and that build will read the current
    // cards itself.
    if (!_todayDisplayStand) return;
    DestroyChildrenFrom(_todayDisplayStand->ShopProductSlots->GetNode(), 0);
    // Destroyed slots last until the end of the frame, so their references may still be valid
    // here; the kind of setter is what tells today's slots from the others.
    std::erase_if(_productSlots, [](const Ref<ShopProductSlot>& slot) {
      return !slot || dynamic_cast<TodayProductSlotSetter*>(slot->Setter()) != nullptr;
    });
  } else {
    _todayDisplayStand = &AddDisplayStand();
  }
  ShopProductDisplayStand& stand = *_todayDisplayStand;
  stand.Title->Text = Nls::Str("Today's Items");
  stand.OnUpdate = [](ShopProductDisplayStand& self) {
    // A refresh time already past gives a negative span, shown as zero until the new cards arrive.
    const TimeSpan left = UserExtensions::GetShopRefreshTime(G::Uc()) - Clock::ServiceNow();
    self.Message->Text = Format("{0} : {1}", Nls::Str("새 카드 등장까지 남은 시간"),
                                TimeExtension::MakeTimeRemainingFormatText(std::max(left, TimeSpan{})));
  };
  // Run at once, or the countdown would stay blank until the next tick.
  stand.OnUpdate(stand);
  for (const ShopProduct* product : products) {
    ShopProductSlot& slot = AddShopProductSlot(stand.ShopProductSlots->GetNode(), kSmallSlot, *product);
    slot.MakeSetter<TodayProductSlotSetter>(*product).Init();
    _productSlots.emplace_back(&slot);
  }
  RebuildLayout(stand.GetNode());
}

void MainScene_Shop_Special::BuildDailyDisplayStands() {
  const std::vector<const ShopProduct*> daily =
      ShopProduct::Table().Where([](const ShopProduct& product) { return product.Type == ShopProductType::Daily; });
  const auto subscribed = std::ranges::find_if(
      daily, [](const ShopProduct* product) { return G::Uc().SpecialProducts.ContainsKey(product->Id); });
  std::vector<const ShopProduct*> listed;
  // A daily package the player already holds is shown alone, even if it is no longer on sale;
  // otherwise all those on sale are listed.
  if (subscribed != daily.end()) {
    listed.push_back(*subscribed);
  } else {
    std::ranges::copy_if(daily, std::back_inserter(listed), [](const ShopProduct* product) { return product->OnSale; });
  }
  for (bool isFirst = true; const ShopProduct* product : listed) {
    ShopProductDisplayStand& stand = AddDisplayStand();
    // Each package has a stand of its own, but only the first keeps its Top, so the stands read as
    // one group.
    stand.Top->SetActive(std::exchange(isFirst, false));
    stand.Title->Text = Nls::Str("Daily Package");
    ShopProductSlot& slot = AddShopProductSlot(stand.ShopProductSlots->GetNode(), kLargeSlot, *product);
    slot.MakeSetter<DailyProductSlotSetter>(*product, stand).Init();
    _productSlots.emplace_back(&slot);
    // The setter was given the stand and may have set its OnUpdate; running it now fills in the
    // text before the first tick.
    if (stand.OnUpdate) stand.OnUpdate(stand);
    stand.UseLargeGrid();
  }
}

void MainScene_Shop_Special::BuildTierDisplayStands() {
  TrackableUserContext& uc = G::Uc();
  const ShopProduct* product = nullptr;
  int64_t endTicks = 0;
  // Takes the first entry whose product is on sale, so there is at most one tier stand.
  for (const auto& [productId, end] : uc.ArenaProducts) {
    const ShopProduct* row = ShopProduct::Table().TryGet(productId);
    if (row && row->OnSale) {
      product = row;
      endTicks = end;
      break;
    }
  }
  if (!product) return;
  if (UserExtensions::IsArenaProductBuy(uc, *product) || DateTime{endTicks} < Clock::ServiceNow()) {
    // The entry is removed after the loop has ended, since removing it inside would disturb the
    // iteration.
    uc.ArenaProducts.Remove(product->Id);
    return;
  }
  ShopProductDisplayStand& stand = AddDisplayStand();
  stand.Title->Text = Nls::Str("Tier Package");
  ShopProductSlot& slot = AddShopProductSlot(stand.ShopProductSlots->GetNode(), kLargeSlot, *product);
  slot.MakeSetter<TierProductSlotSetter>(*product, stand).Init();
  _productSlots.emplace_back(&slot);
  if (stand.OnUpdate) stand.OnUpdate(stand);
  stand.UseLargeGrid();
}

void MainScene_Shop_Special::BuildEventDisplayStands() {
  if (!_festivalShopPackage) return;
  const std::shared_ptr<const FestivalShopPackage> package = _festivalShopPackage;
  ShopProductDisplayStand& stand = AddDisplayStand();
  stand.Title->Text = FestivalShopPackageExtension::GetEventTitle(*package, G::Config().LanguageCode);
  // The action holds its own share of the package, so the countdown keeps to this festival even if
  // SetTopBanner later picks another.
  stand.OnUpdate = [this, package](ShopProductDisplayStand& self) {
    const bool isOver = package->EndTime < Clock::UtcNow();
    const TimeSpan left = isOver ? TimeSpan{} : package->EndTime - Clock::UtcNow();
    self.Message->Text =
        Format("{0} : {1}", Nls::Str("이벤트 종료까지 남은 시간"), TimeExtension::MakeTimeRemainingFormatText(left));
    if (!isOver) return;
    // The closed slots stay in view for now, and the whole stand goes on the next showing.
    _rebuildDisplayStands = true;
    for (Node& slot : self.ShopProductSlots->GetNode().Children()) {
      if (auto* setter = SetterOf<EventProductSlotSetter>(slot)) setter->CloseSlot();
    }
    // The slots need closing only once. This comes last, as it discards the action that is
    // running.
    self.OnUpdate = nullptr;
  };
  for (const auto& entry : package->EventProducts) {
    const ShopProduct* product = ShopProduct::Table().TryGet(entry.ProductId);
    if (!product || !product->OnSale) continue;
    ShopProductSlot& slot = AddShopProductSlot(stand.ShopProductSlots->GetNode(), kLargeSlot, *product);
    auto& setter = slot.MakeSetter<EventProductSlotSetter>(*product);
    // Set before Init, so that the end time is already there when the slot is filled.
    setter.ExpiredDateTicks = package->EndTime.Ticks;
    setter.Init();
    _productSlots.emplace_back(&slot);
  }
  stand.OnUpdate(stand);
  stand.UseLargeGrid();
}

// Today's slots are replaced at once, as the player may be looking at them; the flag has the other
// stands built again on the next showing.
void MainScene_Shop_Special::OnRefreshTodayProduct() {
  BuildTodayDisplayStands(true);
  _rebuildDisplayStands = true;
}

void MainScene_Shop_Special::OnRefreshProductSlot(const ShopBuyPackageProductEvent& event) {
  ShopProductSlotSetter* bought = event.Slot;
  // The setter is looked up by address among this tab's slots, and a purchase made from any other
  // slot is ignored.
  const bool isOurs = std::ranges::any_of(
      _productSlots, [&](const Ref<ShopProductSlot>& slot) { return slot && slot->Setter() == bought; });
  if (!isOurs) return;
  bought->Reset();
  // Buying one daily package hides the others at once, which matches what BuildDailyDisplayStands
  // will list on the next build.
  if (dynamic_cast<DailyProductSlotSetter*>(bought)) {
    for (const Ref<ShopProductSlot>& slot : _productSlots) {
      auto* daily = slot ? dynamic_cast<DailyProductSlotSetter*>(slot->Setter()) : nullptr;
      if (daily && daily != bought) daily->Hide();
    }
  }
  RecolourPrices();
  _rebuildDisplayStands = true;
}

}  // namespace velmor
