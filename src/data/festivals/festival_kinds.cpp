/*
 * Checks the entries of each kind of event against the rules for its texts, rewards and products.
 * Every `Validate` first takes the results of `Festival::Validate` and appends its own, so general
 * faults come before specific ones. Products are looked up in the `ShopProduct` table and the
 * reward count comes from `GameRule`, so both have to be available before validation. Faults are
 * returned as a list, and an empty list means that none was found.
 */
#include "data/festivals/festival_kinds.h"

#include <algorithm>
#include <set>

#include "data/rows/shop_product.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

using Results = Festival::ValidationResults;

constexpr char kNoTitle[] = "등록된 제목이 없습니다";
constexpr char kNoSuchProduct[] = "존재하지 않는 상품입니다.";

// Arguments are evaluated even when nothing is wrong, so a condition that follows a pointer must
// guard itself, as the product checks below do.
void ReportIf(bool isFaulty, Results& results, std::string message, std::string property) {
  if (isFaulty) results.push_back(Festival::ValidateSingle(std::move(message), {std::move(property)}));
}

// A set drops repeats, so fewer languages than texts means a duplicate: Korean, Korean, English
// gives 2 against 3. There is one report however many repeats there are. An empty list passes
// here; callers that need a text check for that separately.
template <class Text>
void CheckLanguagesDiffer(const std::vector<Text>& texts, Results& results, std::string property) {
  std::set<LanguageCode> languages;
  for (const Text& text : texts) languages.insert(text.LanguageCode);
  ReportIf(languages.size() < texts.size(), results, "표기 언어가 중복된 메세지가 있습니다.", std::move(property));
}

// A product admits one form of offer, named by its `FestivalType`. Each case reports the two other
// forms if they are filled in and then requires its own, so one offer can collect up to three
// messages.
void CheckOffer(const FestivalShopProduct& offer, ShopProductFestivalType allowed, Results& results) {
  const auto forbidDiscount = [&](const char* text) {
    ReportIf(offer.DiscountRate > 0, results, text, "DiscountRate");
  };
  const auto forbidFree = [&](const char* text) {
    ReportIf(offer.DailyFreeCount > 0, results, text, "DailyFreeCount");
  };
  const auto& bonus = offer.FirstOrderBonusRewards;
  // Presence counts, not content: a bonus list that is there but empty is already reported for
  // products of another form. For a bonus product the same empty list is reported as missing.
  const auto forbidBonus = [&](const char* text) {
    ReportIf(bonus.has_value(), results, text, "FirstOrderBonusRewards");
  };

  switch (allowed) {
    case ShopProductFestivalType::DailyFreeCount: {
      constexpr char kOnlyFree[] = "일일 무료 횟수 입력만 가능한 상품입니다.";
      forbidDiscount(kOnlyFree);
      forbidBonus(kOnlyFree);
      return ReportIf(offer.DailyFreeCount == 0, results, "일일 무료 횟수를 입력해 주세요.", "DailyFreeCount");
    }
    case ShopProductFestivalType::DiscountRate: {
      constexpr char kOnlyDiscount[] = "할인율 입력만 가능한 상품입니다.";
      forbidBonus(kOnlyDiscount);
      forbidFree(kOnlyDiscount);
      return ReportIf(offer.DiscountRate <= 0, results, "할인율을 입력해 주세요.", "DiscountRate");
    }
    case ShopProductFestivalType::FirstOrderBonus: {
      constexpr char kOnlyBonus[] = "최초 구매 상품 입력만 가능한 상품입니다.";
      forbidDiscount(kOnlyBonus);
      forbidFree(kOnlyBonus);
      return ReportIf(!bonus || bonus->empty(), results, "최초 구매 상품을 입력해 주세요.", "FirstOrderBonusRewards");
    }
    // A product whose type is none of the three cannot take an offer at all, so the fault is put
    // on `ProductId` and not on a value.
    default:
      results.push_back(Festival::ValidateSingle("잘못된 상품입니다.", {"ProductId"}));
  }
}

}  // namespace

VELMOR_FIELDS(FestivalTitle, LanguageCode, Title);
VELMOR_FIELDS(FestivalDailyReward, DailyRewardTitles, Rewards);
VELMOR_FIELDS(FestivalNews::NewsMessage, LanguageCode, Message);
VELMOR_FIELDS(FestivalNews, NewsUrl, NewsTypes, BannerUrl, NewsTitleList, NewsContentList);
VELMOR_FIELDS(FestivalNotification::Message, LanguageCode, Substance);
VELMOR_FIELDS(FestivalNotification, NotificationMessages);
VELMOR_FIELDS(FestivalShopPackage::EventProduct, ProductId);
VELMOR_FIELDS(FestivalShopPackage, EventTitles, EventProducts, BannerUrl);
VELMOR_FIELDS(FestivalShopProduct, ProductId, DailyFreeCount, DiscountRate, FirstOrderBonusRewards);

Results FestivalDailyReward::Validate() const {
  Results results = Festival::Validate();
  // The absent case is tested first, since the count can only be taken from an existing list. The
  // number must match exactly; too many rewards are as wrong as too few.
  ReportIf(!Rewards || std::ssize(*Rewards) != GameRule::Data().DailyRewardCount, results,
           "보상 기입이 잘못되었습니다.", "Rewards");
  ReportIf(DailyRewardTitles.empty(), results, kNoTitle, "DailyRewardTitles");
  CheckLanguagesDiffer(DailyRewardTitles, results, "DailyRewardTitles");
  return results;
}

Results FestivalNews::Validate() const {
  Results results = Festival::Validate();
  // The banner is demanded of `Custom` news alone; other types pass without one.
  ReportIf(NewsTypes == NewsType::Custom && BannerUrl == "", results, "등록된 배너 URL이 없습니다.", "BannerUrl");
  ReportIf(NewsTitleList.empty(), results, "등록된 뉴스 제목이 없습니다.", "NewsTitleList");
  ReportIf(NewsContentList.empty(), results, "등록된 뉴스 내용이 없습니다.", "NewsContentList");
  CheckLanguagesDiffer(NewsTitleList, results, "NewsTitleList");
  CheckLanguagesDiffer(NewsContentList, results, "NewsContentList");
  // Together with the language checks above and the loop below, this pairs titles and contents one
  // to one. Sizes alone would accept titles in Korean and English with contents in Korean and
  // Japanese; the loop catches the English title. A surplus content has no title to reveal it, so
  // there the size check is needed.
  ReportIf(NewsTitleList.size() != NewsContentList.size(), results, "제목과 내용이 맞지 않습니다.", "NewsTitleList");
  for (const NewsMessage& title : NewsTitleList) {
    const bool hasContent = std::ranges::count(NewsContentList, title.LanguageCode, &NewsMessage::LanguageCode) > 0;
    ReportIf(!hasContent, results, "제목과 내용의 언어가 매칭되지 않습니다.", "NewsTitleList");
  }
  return results;
}

Results FestivalNotification::Validate() const {
  Results results = Festival::Validate();
  ReportIf(NotificationMessages.empty(), results, "등록된 메세지가 없습니다.", "NotificationMessages");
  CheckLanguagesDiffer(NotificationMessages, results, "NotificationMessages");
  return results;
}

Results FestivalShopPackage::Validate() const {
  Results results = Festival::Validate();
  ReportIf(EventProducts.empty(), results, "등록된 상품이 없습니다", "EventProducts");
  ReportIf(EventTitles.empty(), results, kNoTitle, "EventTitles");
  for (const EventProduct& entry : EventProducts) {
    // The entry holds just an id, so the table decides whether the product exists. Null is
    // reported here and guarded against in the type check that follows.
    const ShopProduct* product = ShopProduct::Table().TryGet(entry.ProductId);
    ReportIf(!product, results, kNoSuchProduct, "EventProducts");
    ReportIf(product && product->Type != ShopProductType::Event, results, "이벤트 상품만 등록이 가능합니다.",
             "EventProducts");
    // Each entry counts itself, so one match is normal. A product listed twice yields two
    // messages, one from each entry.
    ReportIf(std::ranges::count(EventProducts, entry) > 1, results, "중복된 상품이 있습니다.", "EventProducts");
  }
  return results;
}

// Looked up anew at each call. The result is null when the table does not have `ProductId`, so
// callers must test it.
const ShopProduct* FestivalShopProduct::Product() const { return ShopProduct::Table().TryGet(ProductId); }

Results FestivalShopProduct::Validate() const {
  Results results = Festival::Validate();
  const ShopProduct* product = Product();
  ReportIf(!product, results, kNoSuchProduct, "ProductId");
  // Without a product there is no `FestivalType` to judge the offer by, so an unknown id gives its
  // own message and no further ones about the values.
  if (product) CheckOffer(*this, product->FestivalType, results);
  return results;
}

}  // namespace velmor
