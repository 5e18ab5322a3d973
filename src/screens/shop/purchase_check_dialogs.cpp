/*
 * Fills three purchase dialogs and runs their purchases. ProcessPrepareShow reads the argument and
 * loads the sprites, a tap on the buy button asks UserExtensions for a ResultCode, and Ok leads to
 * a coroutine on G::AppTasks(). That coroutine gets ids and a Ref to the dialog, which it tests
 * after the wait, because the dialog may be gone when the reply comes. The card dialog also clones
 * a row for each thing the product gives, and the rows read the player's cards again after a
 * purchase.
 */
#include "screens/shop/purchase_check_dialogs.h"

#include "core/locale/nls.h"
#include "core/log.h"
#include "data/rows/champion_card.h"
#include "data/rows/summoner_card.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/engine.h"
#include "model/player_state.h"
#include "model/rules/ownership.h"
#include "model/rules/shop.h"
#include "net/requests/families/shop_task_processor.h"
#include "resources/constants.h"
#include "screens/chests/chest_contents.h"
#include "screens/chests/open_chest_dialog.h"
#include "screens/shop/product_prices.h"
#include "ui/cards/card_count_gauge.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/emblems.h"
#include "ui/display/goods_display.h"
#include "ui/display/images.h"
#include "ui/widgets/bars/stat_bar.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

using enum ResourceCategoryType;

constexpr Logger kLog("Shop");

std::string AmountText(int amount) { return Format("x {0:N0}", amount); }

std::string PaymentIconName(const ShopProduct& product) { return Format("Icon_{0}", EnumName(product.PaymentType)); }

// A chest passes its own price; the other two dialogs pass std::nullopt and leave the amount to
// ProductExtensions.
void ShowPrice(const ShopProduct& product, std::optional<int> price, Label& text) {
  text.Text = ProductExtensions::GetPriceString(product, price);
  text.Color = ProductExtensions::GetPriceColor(product, price);
}

// A refusal of the rules, before anything is sent.
void Refuse(UiDialog& dialog, ResultCode code) {
  G::UiManager().ShowSimpleMessageBox(Nls::Str(code));
  dialog.Hide();
}

// The player's copy of a card, which has the level and the count; null when they do not own it.
const UserCard* OwnedCard(Goods card) {
  if (card.Type == GoodsType::SummonerCard) return G::Uc().SummonerCards.TryGetValue(card.Value);
  if (card.Type == GoodsType::ChampionCard) return G::Uc().ChampionCards.TryGetValue(card.Value);
  return nullptr;
}

// Whatever is not a summoner card is looked up among the champion cards, so ask IsUnitCard first.
// Null when the player does not own the card.
const CardLevel* NextLevelOf(Goods card) {
  if (card.Type == GoodsType::SummonerCard) {
    const auto* owned = G::Uc().SummonerCards.TryGetValue(card.Value);
    return owned ? owned->NextLevel() : nullptr;
  }
  const auto* owned = G::Uc().ChampionCards.TryGetValue(card.Value);
  return owned ? owned->NextLevel() : nullptr;
}

bool IsUnitCard(Goods goods) { return goods.Type == GoodsType::SummonerCard || goods.Type == GoodsType::ChampionCard; }

void FlyIntoGoodsBar(Goods goods, Vec3 from) {
  if (StatBar* bar = G::StatBar()) bar->ShowGoodsAnimation(goods.Type, goods.Value, from, 0, true);
}

}  // namespace

// The button comes back before the result is looked at, so a failed request leaves the dialog open
// for another try. A bought chest is opened even when the dialog has gone meanwhile.
Task ProcessBuyChest(int productId, int chestId, Ref<ChestPurchaseCheckDialog> dialog) {
  const auto result = co_await ShopTaskProcessor::ProcessBuyChest(ShopProduct::Table()[productId], chestId);
  if (dialog) dialog->Accessor.BuyButton->Enable(true);
  if (!result) co_return;
  if (dialog) dialog->Hide();
  OpenChestDialog::Present(*result);
}

Task ChestPurchaseCheckDialog::ProcessPrepareShow(std::any param) {
  const auto& argument = ArgumentOf<Argument>(param);
  _chestId = argument.ChestId;
  // An argument without a product keeps the one from an earlier show; it throws only when there is
  // none from before either.
  if (argument.Product) _product = argument.Product;
  if (!_product) throw std::invalid_argument("A chest is bought as a product of the shop.");
  Accessor.BuyButton->Enable(true);
  co_await BuildChest(_chestId);
}

AsyncHandle ChestPurchaseCheckDialog::BuildChest(int chestId) {
  const Chest& chest = Chest::Table()[chestId];
  Accessor.Title->Text = chest.Name;
  // The player's tier, whatever the chest's own.
  Accessor.Chest_TierName->Text = TierName(G::Uc().User->TierLevel);
  Accessor.Summary->Show(chest, ChestContents::Wording::Shop);
  ShowPrice(*_product, chest.ChestPrice, *Accessor.BuyButton_Price_Text);
  Accessor.BuyButton->SetActive(true);
  // This handle is dropped, so the show does not wait for the price icon, only for the
  // illustration returned below.
  LoadSpriteAsync(*Accessor.BuyButton_Price_Icon, IconCommon, PaymentIconName(*_product));
  return LoadSpriteAsync(*Accessor.Chest_Illust, IllustChest, Format("Chest_Rarity_Open_{0:00}", int(chest.Rarity)));
}

ResultCode ChestPurchaseCheckDialog::CheckBuyCondition() const {
  return UserExtensions::CheckBuyProductCondition(G::Uc(), *_product, Goods::Chest(_chestId));
}

void ChestPurchaseCheckDialog::OnBuyButtonClicked() {
  if (const ResultCode code = CheckBuyCondition(); code != ResultCode::Ok) return Refuse(*this, code);
  G::Audio().Play(Constant::Sound::Purchase);
  Accessor.BuyButton->Enable(false);
  G::AppTasks().Start(ProcessBuyChest(_product->Id, _chestId, this));
}

// A card row shows product.Value as its amount, a gold or gem row the value of the goods
// themselves. Any other type gets a finished handle and keeps both frames as they were cloned.
AsyncHandle CardPurchaseCheckDialog_Goods::InitGoods(const ShopProduct& product, Goods goods, CardCountGauge& gauge) {
  _goods = goods;
  CardFrame_Effect->SetActive(false);
  if (IsUnitCard(goods)) {
    CardFrame->SetActive(true);
    DefaultFrame->SetActive(false);
    Value->Text = AmountText(product.Value);
    return InitCard(gauge);
  }
  if (goods.Type == GoodsType::Gold || goods.Type == GoodsType::Gem) {
    CardFrame->SetActive(false);
    DefaultFrame->SetActive(true);
    Value->Text = AmountText(goods.Value);
    // The sort order picks the picture: gold with order 2 loads Gold_Icon_2.
    return LoadSpriteAsync(*DefaultFrame_Image, IconCommon,
                           Format("{0}_Icon_{1}", EnumName(goods.Type), GoodsExtensions::GetGoodsSortOrder(goods)));
  }
  return AsyncHandle().Complete();
}

// Runs at the show and again after the purchase, each time with the count the player has then. For
// a card the player does not own, it logs an error and leaves name, gauge and picture as they are.
AsyncHandle CardPurchaseCheckDialog_Goods::InitCard(CardCountGauge& gauge) {
  const UserCard* owned = OwnedCard(_goods);
  if (!owned) {
    kLog.Error("InitGoods: Player has not card. cardId:{}", _goods.Value);
    return AsyncHandle().Complete();
  }
  CardFrame_Name->Text = GoodsExtensions::GetUndecoratedGoodsName(_goods);
  gauge.Show(owned->Count, NextLevelOf(_goods));
  return LoadSpriteAsync(*CardFrame_Image, IllustUnitCard, GoodsExtensions::GetIconName(_goods));
}

void CardPurchaseCheckDialog_Goods::RefreshCardCountAndShowGoodsAnimation(CardCountGauge& gauge) {
  if (IsUnitCard(_goods)) {
    // Asked here as well as in InitCard, so that the effect does not light up for a card that is
    // not there.
    if (!OwnedCard(_goods)) {
      kLog.Error("RefreshCardCountAndShowGoodsAnimation: Player has not card. cardId:{}", _goods.Value);
      return;
    }
    InitCard(gauge);
    CardFrame_Effect->SetActive(true);
    return;
  }
  FlyIntoGoodsBar(_goods, GetNode().Position());
}

// The product's value is the number of copies: a champion card product with value 10 and card id 7
// gives ten of card 7. Other product types give Goods::Empty().
Goods CardPurchaseCheckDialog::CreateCardGoods(const ShopProduct& product, int cardId) {
  if (product.Type == ShopProductType::ChampionCard) return Goods::ChampionCard(cardId, product.Value);
  if (product.Type == ShopProductType::SummonerCard) return Goods::SummonerCard(cardId, product.Value);
  return Goods::Empty();
}

Task CardPurchaseCheckDialog::ProcessPrepareShow(std::any param) {
  const auto& argument = ArgumentOf<Argument>(param);
  _product = argument.Product;
  _onSuccess = argument.OnSuccess;
  // SuccessBuyProduct leaves the sold-out mark on and the button hidden, so each show has to undo
  // both.
  Accessor.SaleOut->SetActive(false);
  Accessor.BuyButton->SetActive(true);
  Accessor.BuyButton->Enable(true);
  Accessor.Title->Text = _product->Name;
  ShowPrice(*_product, std::nullopt, *Accessor.BuyButton_Price_Text);

  AsyncGroupHandle loads;
  loads.Add(LoadSpriteAsync(*Accessor.BuyButton_Price_Icon, IconCommon, PaymentIconName(*_product)));
  loads.AddRange(InstantiateCard());
  co_await loads;
}

// Destroys the rows of the last show before it clones new ones, or they would pile up. Returns the
// load of each row for the caller to wait on.
std::vector<AsyncHandle> CardPurchaseCheckDialog::InstantiateCard() {
  for (const Ref<CardPurchaseCheckDialog_Goods>& row : _goods) {
    if (row) row->GetNode().Destroy();
  }
  _goods.clear();
  const int* cardId = G::Uc().ShopProductCardProductIdHash.TryGetValue(_product->Id);
  _cardId = cardId ? *cardId : 0;
  // The card must stay first, because OnBuyButtonClicked takes front() as the thing being bought.
  // With two extra goods the dialog gets three rows.
  _productGoods = {CreateCardGoods(*_product, _cardId)};
  for (const Goods& goods : _product->Goods.value_or(std::vector<Goods>{})) _productGoods.push_back(goods);

  std::vector<AsyncHandle> loads;
  bool hasCard = false;
  for (const Goods& goods : _productGoods) {
    Node& copy = Accessor.Goods->Clone(Accessor.GoodsSlot.Get());
    copy.SetActive(true);
    auto& row = copy.Require<CardPurchaseCheckDialog_Goods>();
    _goods.emplace_back(&row);
    loads.push_back(row.InitGoods(*_product, goods, *Accessor.CardCount));
    hasCard |= GoodsExtensions::IsCardType(goods);
  }
  Accessor.CardCount->SetActive(hasCard);
  return loads;
}

// Every type but ChampionCard is sent as a summoner card, so the caller must let only these two
// through. After a success the dialog stays open to show the new count.
Task ProcessBuyCard(int productId, int cardId, Ref<CardPurchaseCheckDialog> dialog) {
  const ShopProduct& product = ShopProduct::Table()[productId];
  const bool bought = (co_await (product.Type == ShopProductType::ChampionCard
                                     ? ShopTaskProcessor::ProcessBuyChampionCard(productId, cardId)
                                     : ShopTaskProcessor::ProcessBuySummonerCard(productId, cardId)))
                          .has_value();
  if (!dialog) co_return;
  dialog->Accessor.BuyButton->Enable(true);
  if (bought) dialog->SuccessBuyProduct();
}

void CardPurchaseCheckDialog::OnBuyButtonClicked() {
  // Offline nobody else checks the price, so the rules are asked about the whole purchase first.
  const Goods card = _productGoods.front();
  if (const ResultCode code = UserExtensions::CheckBuyProductCondition(G::Uc(), *_product, card);
      code != ResultCode::Ok) {
    return Refuse(*this, code);
  }
  // The check above covers the purchase with its card alone; this one asks for each thing, the
  // card included, whether the player may gain it.
  for (const Goods& goods : _productGoods) {
    if (const ResultCode code = UserExtensions::CheckGainGoods(G::Uc(), goods); code != ResultCode::Ok)
      return Refuse(*this, code);
  }
  if (_product->Type != ShopProductType::ChampionCard && _product->Type != ShopProductType::SummonerCard) return;
  G::Audio().Play(Constant::Sound::Purchase);
  Accessor.BuyButton->Enable(false);
  G::AppTasks().Start(ProcessBuyCard(_product->Id, _cardId, this));
}

// The rows read the new count from G::Uc(), so this has to run after the reply. The sold-out mark
// then takes the button's place.
void CardPurchaseCheckDialog::SuccessBuyProduct() {
  for (const Ref<CardPurchaseCheckDialog_Goods>& row : _goods)
    row->RefreshCardCountAndShowGoodsAnimation(*Accessor.CardCount);
  Accessor.SaleOut->SetActive(true);
  Accessor.BuyButton->SetActive(false);
  if (_onSuccess) _onSuccess();
}

void CardPurchaseCheckDialog::OnHide() {
  StopAllTasks();
  UiDialogHelper::ShowMainSceneDialogs();
}

// The goods and the start point come by value, so the goods still fly when the dialog has gone.
// The sound waits for a success here, while the chest and card dialogs play it at the tap.
Task ProcessBuyWealth(int productId, Goods goods, Vec3 from, Ref<WealthPurchaseCheckDialog> dialog) {
  const bool bought = (co_await ShopTaskProcessor::ProcessBuyShopProduct(ShopProduct::Table()[productId])).has_value();
  if (dialog) dialog->Accessor.BuyButton->Enable(true);
  if (!bought) co_return;
  if (dialog) dialog->Hide();
  FlyIntoGoodsBar(goods, from);
  G::Audio().Play(Constant::Sound::Purchase);
}

Task WealthPurchaseCheckDialog::ProcessPrepareShow(std::any param) {
  const auto& argument = ArgumentOf<Argument>(param);
  _product = argument.Product;
  _position = argument.ProductPosition;
  // Only the first of the product's goods counts here; a missing or empty list gives
  // Goods::Empty().
  const bool hasGoods = _product->Goods && !_product->Goods->empty();
  const Goods goods = hasGoods ? _product->Goods->front() : Goods::Empty();
  Accessor.Title->Text = _product->Name;
  Accessor.BuyButton->Enable(true);
  // The handler needs the goods as its argument, so it is bound here at each show and is not among
  // the names given to VELMOR_COMPONENT.
  Accessor.BuyButton->BindOnClick(this, &WealthPurchaseCheckDialog::OnBuyButtonClicked, goods);
  Accessor.Goods_Value->Text = AmountText(goods.Value);
  ShowPrice(*_product, std::nullopt, *Accessor.BuyButton_Price_Text);

  AsyncGroupHandle loads;
  // Named after the product's own type and sort order, not those of the goods.
  loads.Add(LoadSpriteAsync(*Accessor.Goods_Image, IconCommon,
                            Format("{0}_Icon_{1}", EnumName(_product->Type), _product->SortOrder)));
  loads.Add(LoadSpriteAsync(*Accessor.BuyButton_Price_Icon, IconCommon, PaymentIconName(*_product)));
  co_await loads;
}

// The button goes off before the check, so each way out has to turn it on again: a refusal does it
// here, a purchase in ProcessBuyWealth.
void WealthPurchaseCheckDialog::OnBuyButtonClicked(Goods goods) {
  Accessor.BuyButton->Enable(false);
  const ResultCode code = UserExtensions::CheckBuyProductCondition(G::Uc(), *_product, goods);
  if (code != ResultCode::Ok) {
    Refuse(*this, code);
    Accessor.BuyButton->Enable(true);
    return;
  }
  G::AppTasks().Start(ProcessBuyWealth(_product->Id, goods, _position, this));
}

}  // namespace velmor
