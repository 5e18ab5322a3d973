/*
 * Fills the shop's slots and carries out the taps on them. A setter's Init picks one view of the
 * slot's template, writes the shared price and name, then overwrites what the product's kind or
 * the player's records change. A tap goes from the slot to its setter's OnClick, which opens a
 * check dialog, starts a store purchase or collects a day's goods. Several setters keep what Init
 * read, so a change in the player's records shows only after Reset, which undoes the old look
 * where needed and runs Init again.
 */
#include "screens/shop/product_slots.h"

#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "data/rows/chest.h"
#include "data/rows/levels.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/layout_queue.h"
#include "engine/scene/templates/theme.h"
#include "model/player_state.h"
#include "model/rules/shop.h"
#include "net/requests/families/shop_task_processor.h"
#include "resources/constants.h"
#include "screens/chests/open_chest_dialog.h"
#include "screens/shop/display_stand.h"
#include "screens/shop/product_prices.h"
#include "screens/shop/purchase_check_dialogs.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"
#include "ui/display/goods_display.h"
#include "ui/display/images.h"
#include "ui/display/tier_pictures.h"
#include "ui/display/time_texts.h"
#include "ui/widgets/bars/stat_bar.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

using enum ResourceCategoryType;

// Alphas written as bytes over 255: 100 gives about 0.39 and 160 about 0.63.
constexpr float kGemPatternAlpha = 100 / 255.0f;
constexpr float kChestPatternAlpha = 160 / 255.0f;

// The setters address the template by fixed places; `at` throws when a view's list is shorter than
// a setter expects.
Image& ImageOf(const GoodsView& view, int index) { return *view.ImageList.at(index); }
Label& TextOf(const GoodsView& view, int index) { return *view.TextList.at(index); }

// Compares addresses, so `shown` has to be among `views` as well; otherwise they are all hidden.
void ShowOnly(const GoodsView* shown, std::initializer_list<GoodsView*> views) {
  for (GoodsView* view : views) view->SetActive(view == shown);
}

std::string PaymentIconName(const ShopProduct& product) { return Format("Icon_{0}", EnumName(product.PaymentType)); }

std::string ValueText(const ShopProduct& product) { return Format("x{0} {1}", product.Value, Nls::Str("가치")); }

std::string AmountText(int amount) { return Format("x {0:N0}", amount); }

void FlyIntoGoodsBar(GoodsType type, int amount, Vec3 from) {
  if (StatBar* bar = G::StatBar()) bar->ShowGoodsAnimation(type, amount, from, 0, true);
}

// Returns a copy, so a setter keeps the record as it was at its last Init. No record gives
// nullopt, which the daily setter takes as not subscribed.
std::optional<UserSpecialProduct> SpecialProductOf(const ShopProduct& product) {
  const UserSpecialProduct* record = G::Uc().SpecialProducts.TryGetValue(product.Id);
  return record ? std::optional(*record) : std::nullopt;
}

// Null covers both a row without goods and one with an empty list, so callers need a single test.
const Goods* FirstGoods(const ShopProduct& product) {
  return product.Goods && !product.Goods->empty() ? &product.Goods->front() : nullptr;
}

}  // namespace

// Hosted by the slot; the request itself goes on without it.
Task ProcessCollectDailyProduct(int productId, Ref<ShopProductSlot> slot);

void ShopProductSlot::OnButtonClicked() {
  if (_setter) _setter->OnClick();
}

// Only a reference to the product is kept, so the row must outlive the setter. The slot is the
// last parameter because MakeSetter appends it to the arguments.
ShopProductSlotSetter::ShopProductSlotSetter(const ShopProduct& product, ShopProductSlot& slot)
    : Product(product), BuyButton(slot.BuyButton), _slot(&slot) {}

// Leaves the text alone when the product cannot be bought, so an Init writes its own sold-out text
// after CommonStart.
void ShopProductSlotSetter::UpdatePriceText(std::optional<int> goodsPrice) {
  if (Purchasable()) _slot->PriceText->Text = ProductExtensions::GetPriceString(Product, goodsPrice);
}

void ShopProductSlotSetter::UpdatePriceTextColor(std::optional<int> goodsPrice) {
  if (!Purchasable()) return;
  // Small slots use the ordinary price colours and respect `goodsPrice`; large ones have their own
  // colour for a payable price and check the row's price only.
  if (!_slot->GetComponent<ShopProductSlotLarge>()) {
    _slot->PriceText->Color = ProductExtensions::GetPriceColor(Product, goodsPrice);
    return;
  }
  const bool canPay = ProductExtensions::CheckBuyCondition(Product);
  _slot->PriceText->Color = G::Theme().GetColor(canPay ? "priceSufficient" : "priceTooHigh");
}

void ShopProductSlotSetter::Reset() {
  // The undo step has to come first: the today and daily setters grey the slot in Init but never
  // clear it there. The tier and event setters set it both ways and need no such step.
  if (OnReset) OnReset();
  Init();
}

// The price calls ask the virtual Purchasable, so an Init must load whatever that answer depends
// on before calling this.
void ShopProductSlotSetter::CommonStart() {
  UpdatePriceText(std::nullopt);
  UpdatePriceTextColor(std::nullopt);
  _slot->Name->Text = Product.Name;
}

void ShopProductSlotSetter::ShowSoldOut(bool soldOut) const {
  // With ImageGrayScaleMaterial off the slot keeps its colours, but the button is still disabled.
  SetGrayscale(_slot->GetNode(), soldOut && ImageGrayScaleMaterial);
  BuyButton->Enable(!soldOut);
}

Vec3 ShopProductSlotSetter::SlotPosition() const { return _slot->GetNode().Position(); }

void ShopProductSlotSetter::BuyCashProduct(std::function<Vec3(GoodsType)> startOf) {
  // Until the purchase is over, whichever way it ends, so that a second tap cannot pay again.
  BuyButton->Enable(false);
  std::function<void(GoodsType, int)> showGoodsAnimation;
  // An empty `startOf` leaves the animation callback empty too, so no flight is asked for.
  if (startOf) {
    // `startOf` is called when goods arrive, so a flight starts from where the label is then, not
    // where it was at the tap.
    showGoodsAnimation = WeakCallback(_slot.Get(), [startOf = std::move(startOf)](GoodsType type, int amount) {
      FlyIntoGoodsBar(type, amount, startOf(type));
    });
  }
  // No callback enables the button directly. Reset does: through Init for the tier and event
  // setters, which set the button from Purchasable, and through Restore for the daily one.
  ShopTaskProcessor::ProcessBuyCashProduct(
      {Product.Id, std::move(showGoodsAnimation),
       WeakCallback(_slot.Get(), [this] { G::EventSystem().Trigger(ShopBuyPackageProductEvent{this}); }),
       WeakCallback(_slot.Get(), [this] { Reset(); })});
}

GoodsProductSlotSetter::GoodsProductSlotSetter(const ShopProduct& product, ShopProductSlot& slot)
    : ShopProductSlotSetter(product, slot) {}

// An unchecked downcast: this setter must be made on a small slot, as the daily, tier and event
// setters must be on a large one.
ShopProductSlotSmall& GoodsProductSlotSetter::Slot() const { return static_cast<ShopProductSlotSmall&>(BaseSlot()); }

void GoodsProductSlotSetter::Init() {
  ShopProductSlotSmall& slot = Slot();
  slot.PriceIcon->SetActive(Product.PaymentType != PaymentType::Cash);
  ShowOnly(slot.View_Default.Get(), {slot.View_Default.Get(), slot.View_Card.Get(), slot.View_Upgrade.Get()});
  // On the first Init _shownPrice is still empty, so this colours by the row's price; for a chest,
  // UpdateChestProduct below replaces both text and colour.
  CommonStart();

  const GoodsView& view = *slot.View_Default;
  const Goods* goods = FirstGoods(Product);
  switch (Product.Type) {
    case ShopProductType::Gem:
      slot.Pattern->Color.A = kGemPatternAlpha;
      LoadSpriteAsync(*slot.Frame, UiMainSceneShop, "ShopProductSlot_Frame_Gem");
      LoadSpriteAsync(ImageOf(view, 0), IconCommon, Format("Gem_Icon_{0}", Product.SortOrder));
      TextOf(view, 0).Text = Format("{0:N0}", goods ? goods->Value : 0);
      break;
    case ShopProductType::Chest:
      slot.Pattern->Color.A = kChestPatternAlpha;
      LoadSpriteAsync(*slot.Frame, UiMainSceneShop, "ShopProductSlot_Frame_Chest");
      // Value is padded to two digits: 3 loads Chest_Rarity_Open_03.
      LoadSpriteAsync(ImageOf(view, 0), IllustChest, Format("Chest_Rarity_Open_{0:00}", Product.Value));
      LoadSpriteAsync(*slot.PriceIcon, IconCommon, PaymentIconName(Product));
      UpdateChestProduct();
      break;
    // Any type other than gems and chests is drawn as gold.
    default:
      slot.Pattern->Color.A = 1;
      LoadSpriteAsync(*slot.Frame, UiMainSceneShop, "ShopProductSlot_Frame_Gold");
      LoadSpriteAsync(ImageOf(view, 0), IconCommon, Format("Gold_Icon_{0}", Product.SortOrder));
      TextOf(view, 0).Text = Format("{0:N0}", goods ? goods->Value : 0);
      LoadSpriteAsync(*slot.PriceIcon, IconCommon, PaymentIconName(Product));
      break;
  }
}

// Looks up the chest for the player's tier and keeps it for the tap, and its price for later
// colour updates. Without a matching chest the row's price is shown and a tap does nothing. It
// touches only the tier name, the price and its colour, so it can run without a full Init.
void GoodsProductSlotSetter::UpdateChestProduct() {
  const uint8_t tier = G::Uc().User->TierLevel;
  _chest = UserExtensions::FindChestOfProduct(Product, tier);
  _shownPrice = _chest ? _chest->ChestPrice : Product.Price;
  TextOf(*Slot().View_Default, 0).Text = TierName(tier);
  UpdatePriceText(_shownPrice);
  UpdatePriceTextColor(_shownPrice);
}

void GoodsProductSlotSetter::UpdatePriceTextColor(std::optional<int> goodsPrice) {
  // Without this fallback a call with no price would colour by the row while the text shows the
  // chest's price. With 300 gold, a row price of 0 and a chest price of 500, it checks 500 and
  // gives the colour of a price out of reach.
  ShopProductSlotSetter::UpdatePriceTextColor(goodsPrice ? goodsPrice : _shownPrice);
}

void GoodsProductSlotSetter::OnClick() {
  switch (Product.Type) {
    case ShopProductType::Gem:
      return BuyGems();
    case ShopProductType::Chest:
      if (!_chest) return;
      G::UiManager().ShowModal("ChestPurchaseCheckDialog",
                               ChestPurchaseCheckDialog::Argument{
                                   .ChestId = _chest->Id, .Product = &Product, .ChestType = ChestType::Normal},
                               Constant::Sound::PopupNormal);
      return;
    default:
      G::UiManager().ShowModal(
          "WealthPurchaseCheckDialog",
          WealthPurchaseCheckDialog::Argument{.Product = &Product, .ProductPosition = SlotPosition()},
          Constant::Sound::PopupNormal);
  }
}

void GoodsProductSlotSetter::BuyGems() {
  // Disabled before the check so that a second tap cannot start another purchase; the failed check
  // and the two closing callbacks turn it on again.
  BuyButton->Enable(false);
  const Goods goods = FirstGoods(Product) ? *FirstGoods(Product) : Goods::Empty();
  if (const ResultCode code = UserExtensions::CheckBuyProductCondition(G::Uc(), Product, goods);
      code != ResultCode::Ok) {
    G::UiManager().ShowSimpleMessageBox(Nls::Str(code));
    BuyButton->Enable(true);
    return;
  }
  // Serves as both closing callbacks: gems can be bought again at once, so the slot needs no
  // Reset.
  const auto enable = WeakCallback(&BaseSlot(), [this] { BuyButton->Enable(true); });
  ShopTaskProcessor::ProcessBuyCashProduct(
      {Product.Id,
       WeakCallback(&BaseSlot(), [this](GoodsType type, int amount) { FlyIntoGoodsBar(type, amount, SlotPosition()); }),
       enable, enable});
}

TodayProductSlotSetter::TodayProductSlotSetter(const ShopProduct& product, ShopProductSlot& slot)
    : ShopProductSlotSetter(product, slot) {
  OnReset = [this] { Restore(); };
}

ShopProductSlotSmall& TodayProductSlotSetter::Slot() const { return static_cast<ShopProductSlotSmall&>(BaseSlot()); }

bool TodayProductSlotSetter::Purchasable() const {
  // The player must have a count for this product and it must be 0. A missing count is treated
  // like 1 or more: not for sale.
  const uint8_t* bought = G::Uc().ShopProductCardBuyCounts.TryGetValue(Product.Id);
  return bought && *bought == 0;
}

void TodayProductSlotSetter::Init() {
  if (Product.Type != ShopProductType::SummonerCard && Product.Type != ShopProductType::ChampionCard) return;
  ShopProductSlotSmall& slot = Slot();
  const bool purchasable = Purchasable();
  slot.Curtain->SetActive(!purchasable);
  slot.PriceIcon->SetActive(purchasable);
  CommonStart();
  if (!purchasable) {
    slot.PriceText->Text = Nls::Str("구매 완료");
    ShowSoldOut(true);
  }
  LoadSpriteAsync(*slot.PriceIcon, IconCommon, PaymentIconName(Product));
  LoadSpriteAsync(*slot.Frame, UiMainSceneShop, "ShopProductSlot_Frame_Today");
  slot.Pattern->Color.A = 1;

  GoodsView& view = Product.Goods ? *slot.View_Upgrade : *slot.View_Card;
  ShowOnly(&view, {slot.View_Default.Get(), slot.View_Card.Get(), slot.View_Upgrade.Get()});
  // The row does not say which card it sells: the player's data maps the product to a card id, and
  // Value is the number of copies. Without an entry the picture and texts stay as they were.
  if (const int* cardId = G::Uc().ShopProductCardProductIdHash.TryGetValue(Product.Id)) {
    const Goods card = Product.Type == ShopProductType::SummonerCard ? Goods::SummonerCard(*cardId, Product.Value)
                                                                     : Goods::ChampionCard(*cardId, Product.Value);
    LoadSpriteAsync(ImageOf(view, 0), IllustUnitCard, GoodsExtensions::GetIconName(card));
    TextOf(view, 0).Text = GoodsExtensions::GetUndecoratedGoodsName(card);
    TextOf(view, 1).Text = AmountText(Product.Value);
  }
  // The view was chosen by whether the row has a goods list at all, even an empty one, so both a
  // first entry and a second picture are checked before place 1 is filled.
  if (const Goods* goods = FirstGoods(Product); goods && std::ssize(view.ImageList) > 1) {
    LoadSpriteAsync(ImageOf(view, 1), IconCommon,
                    Format("{0}_Icon_{1}", EnumName(goods->Type), GoodsExtensions::GetGoodsSortOrder(*goods)));
    TextOf(view, 2).Text = AmountText(goods->Value);
  }
}

// Undoes ShowSoldOut(true). The curtain and price icon need no undoing, since Init sets them
// either way.
void TodayProductSlotSetter::Restore() {
  SetGrayscale(BaseSlot().GetNode(), false);
  BuyButton->Enable(true);
}

void TodayProductSlotSetter::OnClick() {
  // Nothing is bought here; the event goes out only through the dialog's OnSuccess.
  G::UiManager().ShowModal(
      "CardPurchaseCheckDialog",
      CardPurchaseCheckDialog::Argument{
          .Product = &Product,
          .OnSuccess =
              WeakCallback(&BaseSlot(), [this] { G::EventSystem().Trigger(ShopBuyPackageProductEvent{this}); })},
      Constant::Sound::PopupNormal);
}

DailyProductSlotSetter::DailyProductSlotSetter(const ShopProduct& product, ShopProductDisplayStand& dailyStand,
                                               ShopProductSlot& slot)
    : ShopProductSlotSetter(product, slot), _dailyStand(&dailyStand) {
  OnReset = [this] { Restore(); };
  // Takes over the stand's update handler, replacing one set earlier.
  dailyStand.OnUpdate = [this](ShopProductDisplayStand& stand) { UpdateStand(stand); };
}

ShopProductSlotLarge& DailyProductSlotSetter::Slot() const { return static_cast<ShopProductSlotLarge&>(BaseSlot()); }

bool DailyProductSlotSetter::IsReceivedToday() const {
  // Subtracts the recorded time from today's midnight on the service clock. At 15:00, a record
  // from 09:00 today gives minus 9 hours, so received; one from 22:00 yesterday gives plus 2
  // hours, so not. Exactly midnight gives zero and counts as not received.
  return _userSpecialProduct && (Clock::ServiceNow().Date() - _purchaseTime) < TimeSpan{};
}

void DailyProductSlotSetter::Init() {
  _userSpecialProduct = SpecialProductOf(Product);
  const bool purchasable = Purchasable();
  // TextList holds two blocks of three and a description: places 0 to 2 before buying, 3 to 5 for
  // a subscriber, 6 for the description. Each block runs gems, gold, count. With a record `base`
  // is 3, so the loop shows 3, 4 and 5 and hides the rest.
  const int base = purchasable ? 0 : NumTextlistIdx;
  ShopProductSlotLarge& slot = Slot();
  const GoodsView& view = *slot.View_Daily;

  slot.Value->SetActive(purchasable);
  slot.PriceIcon->SetActive(false);
  ShowOnly(slot.View_Daily.Get(), {slot.View_Arena.Get(), slot.View_Daily.Get(), slot.View_Event.Get()});
  for (int i = 0; i < std::ssize(view.TextList); ++i) {
    const bool shown = (i >= base && i < base + NumTextlistIdx) || (i == IdxTextDescription && purchasable);
    TextOf(view, i).SetActive(shown);
  }
  CommonStart();

  if (_userSpecialProduct) {
    // Must come before IsReceivedToday, which compares with this value.
    _purchaseTime = _userSpecialProduct->PurchaseTime;
    LoadSpriteAsync(*slot.Frame, IllustShopSlot, "ShopProduct_Frame_Daily_Subscribing");
    TextOf(view, base + 2).Text = Format("X{0}", _userSpecialProduct->RecentCount);
    if (!IsReceivedToday()) {
      slot.PriceText->Text = Nls::Str("획득 가능");
      // Loops without end; Restore kills it.
      _priceTween =
          Tweens::Scale(slot.PriceText->GetNode(), slot.PriceTween, 0.6f).SetLoops(kLoopForever, LoopType::Yoyo);
    } else {
      ShowSoldOut(true);
      slot.Curtain->SetActive(true);
      slot.PriceText->Text = Nls::Str("획득 완료");
    }
  } else {
    LoadSpriteAsync(*slot.Frame, IllustShopSlot, "ShopProduct_Frame_Daily_Default");
    slot.Value_Text->Text = ValueText(Product);
    TextOf(view, IdxTextDescription).Text = Product.Description;
    // Before buying, the count is the row's; a subscriber's comes from the player's record.
    TextOf(view, base + 2).Text = Format("X{0}", Product.ReceiptCount);
  }
  // Gold and gems are shown, and only those that the package holds.
  bool hasGold = false;
  bool hasGems = false;
  // value_or copies the list, and the range-for keeps that copy alive for the whole loop. A row
  // without goods gives no passes.
  for (const Goods& goods : Product.Goods.value_or(std::vector<Goods>{})) {
    if (goods.Type == GoodsType::Gold) TextOf(view, base + 1).Text = Format("{0:N0}", goods.Value);
    if (goods.Type == GoodsType::Gem) TextOf(view, base).Text = Format("{0:N0}", goods.Value);
    hasGold |= goods.Type == GoodsType::Gold;
    hasGems |= goods.Type == GoodsType::Gem;
  }
  // The parent is switched, so what is grouped with the number disappears with it.
  TextOf(view, base).GetNode().Parent()->SetActive(hasGems);
  TextOf(view, base + 1).GetNode().Parent()->SetActive(hasGold);
}

void DailyProductSlotSetter::UpdateStand(ShopProductDisplayStand& stand) const {
  // Cleared first, so the stand says nothing when there is no subscription or today's goods are
  // still waiting.
  stand.Message->Text = "";
  if (!_userSpecialProduct || !IsReceivedToday()) return;
  // With RecentCount below 1 the countdown is to the next purchase, otherwise to the next
  // collection. Both run to the service clock's next midnight: at 21:30 that is 2 hours 30
  // minutes.
  const char* key = _userSpecialProduct->RecentCount < 1 ? "다음 구매까지 남은 시간" : "다음 수령까지 남은 시간";
  const DateTime nextDay = Clock::ServiceNow().Date().AddDays(1);
  stand.Message->Text =
      Format("{0} : {1}", Nls::Str(key), TimeExtension::MakeTimeRemainingFormatText(nextDay - Clock::ServiceNow()));
}

void DailyProductSlotSetter::Restore() {
  ShopProductSlotLarge& slot = Slot();
  SetGrayscale(slot.GetNode(), false);
  slot.Curtain->SetActive(false);
  for (const Ref<Label>& text : slot.View_Daily->TextList) text->SetActive(false);
  // Killed before the scale is set back, or the looping pulse would go on changing it. The
  // zero-length tween is completed at once to return the label to size 1.
  _priceTween.Kill();
  Tweens::Scale(slot.PriceText->GetNode(), 1.0f, 0).Complete();
  BuyButton->Enable(true);
}

void DailyProductSlotSetter::Hide() { _dailyStand->SetActive(false); }

void DailyProductSlotSetter::OnClick() {
  // A subscription's goods come day by day, each with its own flight; buying it shows the goods bar's new count.
  if (Purchasable()) return BuyCashProduct({});
  Collect();
}

void DailyProductSlotSetter::Collect() {
  // The flag holds until the answer arrives and stops a second request even if Restore enables the
  // button in the meantime.
  if (_isCollecting) return;
  _isCollecting = true;
  BuyButton->Enable(false);
  BaseSlot().StartTask(ProcessCollectDailyProduct(Product.Id, &BaseSlot()));
}

void DailyProductSlotSetter::OnCollected(const PrGetDailyProduct& result) {
  G::EventSystem().Trigger(ShopBuyPackageProductEvent{this});
  // Only the first chest result is presented. The goods fly once its dialog is hidden, or straight
  // away if there is no visible dialog.
  if (!result.ChestOpenResults.empty()) {
    const UiDialogHandle chest = OpenChestDialog::Present(result.ChestOpenResults.front());
    if (chest.Visible()) {
      // The goods are copied because `result` lives in the coroutine, which has finished by the
      // time the dialog closes.
      chest.Hidden(&BaseSlot(), [this, goods = result.Goods] { AnimateGoods(goods); });
      return;
    }
  }
  AnimateGoods(result.Goods);
}

Task ProcessCollectDailyProduct(int productId, Ref<ShopProductSlot> slot) {
  const auto result = co_await ShopTaskProcessor::ProcessGetDailyProduct(productId);
  // During the wait the slot may have gone or been given another setter, so the setter is looked
  // up afresh instead of being carried across co_await. One of another kind casts to null.
  auto* setter = slot ? dynamic_cast<DailyProductSlotSetter*>(slot->Setter()) : nullptr;
  if (!setter) co_return;
  // Cleared even when no result came, so that the player can try again.
  setter->_isCollecting = false;
  setter->BuyButton->Enable(true);
  if (result) setter->OnCollected(*result);
}

void DailyProductSlotSetter::AnimateGoods(const std::vector<Goods>& goods) const {
  const ShopProductSlotLarge& slot = Slot();
  for (const Goods& gained : goods) {
    // Goods other than gold and gems start from the slot itself.
    Vec3 from = SlotPosition();
    if (gained.Type == GoodsType::Gold) from = slot.View_Daily_Gold_Sub->GetNode().Position();
    if (gained.Type == GoodsType::Gem) from = slot.View_Daily_Gem_Sub->GetNode().Position();
    FlyIntoGoodsBar(gained.Type, gained.Value, from);
  }
}

TierProductSlotSetter::TierProductSlotSetter(const ShopProduct& product, ShopProductDisplayStand& tierStand,
                                             ShopProductSlot& slot)
    : ShopProductSlotSetter(product, slot) {
  tierStand.OnUpdate = [this](ShopProductDisplayStand& stand) { UpdateStand(stand); };
}

ShopProductSlotLarge& TierProductSlotSetter::Slot() const { return static_cast<ShopProductSlotLarge&>(BaseSlot()); }

bool TierProductSlotSetter::Purchasable() const {
  // An end equal to the present moment is still on sale, in step with UpdateStand, which closes
  // the slot only once the end has passed.
  return _expiredDate >= Clock::ServiceNow() && !UserExtensions::IsArenaProductBuy(G::Uc(), Product);
}

void TierProductSlotSetter::Init() {
  const int64_t* end = G::Uc().ArenaProducts.TryGetValue(Product.Id);
  // A product without an entry gets the lowest date and so cannot be bought. CommonStart asks
  // Purchasable, so this has to be set before it.
  _expiredDate = end ? DateTime{*end} : DateTime::MinValue();
  ShopProductSlotLarge& slot = Slot();
  slot.Value->SetActive(true);
  slot.PriceIcon->SetActive(false);
  ShowOnly(slot.View_Arena.Get(), {slot.View_Arena.Get(), slot.View_Daily.Get(), slot.View_Event.Get()});
  CommonStart();
  const bool purchasable = Purchasable();
  slot.Curtain->SetActive(!purchasable);
  ShowSoldOut(!purchasable);
  if (!purchasable) slot.PriceText->Text = Nls::Str("구매 완료");

  LoadSpriteAsync(*slot.Frame, IllustShopSlot, "ShopProductSlot_Frame_Arena");
  slot.Value_Text->Text = ValueText(Product);
  const GoodsView& view = *slot.View_Arena;
  // Picture 0 is the tier, so the pictures run one ahead of the texts: gems use picture 1 and text
  // 0, chests 2 and 1, gold 3 and 2.
  LoadSpriteAsync(ImageOf(view, 0), IconTier, IconTierExtension::IconTierResourceName(Product.TierLevel));
  for (const Goods& goods : Product.Goods.value_or(std::vector<Goods>{})) {
    const ResourceCategoryType category = GoodsExtensions::GetIconCategory(goods);
    const int sortOrder = GoodsExtensions::GetGoodsSortOrder(goods);
    if (goods.Type == GoodsType::Gold) {
      LoadSpriteAsync(ImageOf(view, 3), category, Format("Gold_Icon_{0}", sortOrder));
      TextOf(view, 2).Text = Format("{0:N0}", goods.Value);
    } else if (goods.Type == GoodsType::Gem) {
      LoadSpriteAsync(ImageOf(view, 1), category, Format("Gem_Icon_{0}", sortOrder));
      TextOf(view, 0).Text = Format("{0:N0}", goods.Value);
    } else if (goods.Type == GoodsType::Chest) {
      // A chest's Value is its id in the chest table, and its rarity picks the picture. An unknown
      // id leaves the picture alone, while the name is still written.
      if (const Chest* chest = Chest::Table().TryGet(goods.Value)) {
        LoadSpriteAsync(ImageOf(view, 2), IllustChest, Format("Chest_Rarity_Open_{0:00}", int(chest->Rarity)));
      }
      TextOf(view, 1).Text = GoodsExtensions::GetUndecoratedGoodsName(goods);
    }
  }
  // Comes after the texts, whose new lengths the layout has to fit.
  RebuildLayout(*slot.View_Arena_HorizontalLayout);
}

void TierProductSlotSetter::UpdateStand(ShopProductDisplayStand& stand) {
  if (_expiredDate < Clock::ServiceNow()) {
    // With the entry gone, a later Init finds no end date and shows the product as not
    // purchasable. Dropping the handler makes this closing step run once.
    G::Uc().ArenaProducts.Remove(Product.Id);
    stand.OnUpdate = nullptr;
    ShowSoldOut(true);
    stand.Message->Text = "";
    return;
  }
  stand.Message->Text = Format("{0} : {1}", Nls::Str("상품 판매 남은 시간"),
                               TimeExtension::MakeTimeRemainingFormatText(_expiredDate - Clock::ServiceNow()));
}

void TierProductSlotSetter::OnClick() {
  BuyCashProduct([this](GoodsType type) {
    if (type == GoodsType::Gold) return Slot().View_Arena_GoldCount->GetNode().Position();
    if (type == GoodsType::Gem) return Slot().View_Arena_GemCount->GetNode().Position();
    return SlotPosition();
  });
}

EventProductSlotSetter::EventProductSlotSetter(const ShopProduct& product, ShopProductSlot& slot)
    : ShopProductSlotSetter(product, slot) {}

ShopProductSlotLarge& EventProductSlotSetter::Slot() const { return static_cast<ShopProductSlotLarge&>(BaseSlot()); }

bool EventProductSlotSetter::Purchasable() const {
  // Whoever makes the setter must fill in ExpiredDateTicks before Init, as the default 0 lies in
  // the past and closes the product. The end is compared with UTC, not with the service clock used
  // for the tier package.
  if (DateTime{ExpiredDateTicks} < Clock::UtcNow()) return false;
  // A BuyCountMax of 0 means no limit. With a limit of 3, a count of 2 may still buy and 3 may
  // not.
  return !_userSpecialProduct || Product.BuyCountMax == 0 || _userSpecialProduct->BuyCount < Product.BuyCountMax;
}

void EventProductSlotSetter::Init() {
  // Read first, because Purchasable depends on it and is asked by CommonStart and again below.
  _userSpecialProduct = SpecialProductOf(Product);
  ShopProductSlotLarge& slot = Slot();
  slot.Value->SetActive(true);
  slot.PriceIcon->SetActive(false);
  ShowOnly(slot.View_Event.Get(), {slot.View_Arena.Get(), slot.View_Daily.Get(), slot.View_Event.Get()});
  CommonStart();
  slot.Curtain->SetActive(!Purchasable());
  ShowSoldOut(!Purchasable());
  // The frame is chosen by product id: product 41 loads the sprite named "41".
  LoadSpriteAsync(*slot.Frame, IllustShopEventSlot, std::to_string(Product.Id));
  slot.Value_Text->Text = ValueText(Product);

  const GoodsView& view = *slot.View_Event;
  // Texts 0, 1 and 2 are chest, gems and gold. If two goods are of one kind, the later overwrites
  // the earlier.
  for (const Goods& goods : Product.Goods.value_or(std::vector<Goods>{})) {
    if (goods.Type == GoodsType::Gold) TextOf(view, 2).Text = Format("{0:N0}", goods.Value);
    if (goods.Type == GoodsType::Gem) TextOf(view, 1).Text = Format("{0:N0}", goods.Value);
    if (goods.Type == GoodsType::Chest) TextOf(view, 0).Text = GoodsExtensions::GetUndecoratedGoodsName(goods);
  }
  TextOf(view, 3).Text = Product.Description;
  RebuildLayout(*slot.View_Event_Chest);

  const int bought = _userSpecialProduct ? _userSpecialProduct->BuyCount : 0;
  slot.BuyCountText->SetActive(Product.BuyCountMax >= 1);
  slot.BuyCountText->Text = Format("{0} : {1}/{2}", Nls::Str("구매 횟수"), bought, Product.BuyCountMax);
  const auto& bonuses = Product.BuyCountBonusGoods;
  // The number of purchases so far is the index of the next one's bonus: after one purchase,
  // bonuses[1] is shown. Past the end of the list, or for a bonus other than gems, the badge is
  // hidden. The size test must stay first, as it guards the indexing.
  const bool hasBonus = bought < std::ssize(bonuses) && bonuses[bought].Type == GoodsType::Gem;
  slot.Bonus->SetActive(hasBonus);
  if (hasBonus) slot.Bonus_Value->Text = Format("+{0}", bonuses[bought].Value);

  // Tested apart from Purchasable, which is also false once the festival has ended, so that this
  // text appears only when the limit is reached.
  if (Product.BuyCountMax != 0 && bought >= Product.BuyCountMax) {
    CloseSlot();
    slot.PriceText->Text = Nls::Str("구매 완료");
  }
}

// Sets states instead of toggling them, so repeated calls change nothing. The effect lasts until
// the next Init, which works out the curtain and button again.
void EventProductSlotSetter::CloseSlot() {
  ShowSoldOut(true);
  Slot().Curtain->SetActive(true);
}

void EventProductSlotSetter::OnClick() {
  // Gold and gems start from their own texts, a chest or anything else from the slot.
  BuyCashProduct([this](GoodsType type) {
    if (type == GoodsType::Gold) return Slot().View_Event_Gold_Text->GetNode().Position();
    if (type == GoodsType::Gem) return Slot().View_Event_Gem_Text->GetNode().Position();
    return SlotPosition();
  });
}

}  // namespace velmor
