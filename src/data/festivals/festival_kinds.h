#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/locale/language_code.h"
#include "data/festivals/festival.h"
#include "data/goods/goods.h"

// The five kinds of festival. Texts come in one entry per language, and it is up to the screen which one it shows.
namespace velmor {

struct ShopProduct;

struct FestivalTitle {
  VELMOR_RECORD(FestivalTitle);

  velmor::LanguageCode LanguageCode{};
  std::string Title;
};

struct FestivalDailyReward : Festival {
  VELMOR_RECORD(FestivalDailyReward, Festival);
  using EventTitle = FestivalTitle;

  ValidationResults Validate() const override;

  std::vector<EventTitle> DailyRewardTitles;
  std::optional<std::vector<Goods>> Rewards;  // One for each of `GameRule::DailyRewardCount` days.
};

struct FestivalNews : Festival {
  VELMOR_RECORD(FestivalNews, Festival);
  VELMOR_NESTED_ENUM(NewsType, int, None, ServerCheck, Update, Balance, Custom);

  struct NewsMessage {
    VELMOR_RECORD(NewsMessage);

    velmor::LanguageCode LanguageCode{};
    std::string Message;
  };

  ValidationResults Validate() const override;

  std::string NewsUrl;
  NewsType NewsTypes{};
  std::optional<std::string> BannerUrl;  // `Custom` news has no built-in picture.
  std::vector<NewsMessage> NewsTitleList;
  std::vector<NewsMessage> NewsContentList;
};

struct FestivalNotification : Festival {
  VELMOR_RECORD(FestivalNotification, Festival);

  struct Message {
    VELMOR_RECORD(Message);

    velmor::LanguageCode LanguageCode{};
    std::string Substance;
  };

  ValidationResults Validate() const override;

  std::vector<Message> NotificationMessages;
};

// Puts products of the type `Event` on the shop's special-offer page.
struct FestivalShopPackage : Festival {
  VELMOR_RECORD(FestivalShopPackage, Festival);
  using EventTitle = FestivalTitle;

  struct EventProduct {
    VELMOR_RECORD(EventProduct);

    int ProductId = 0;
  };

  ValidationResults Validate() const override;

  std::vector<EventTitle> EventTitles;
  std::vector<EventProduct> EventProducts;
  std::optional<std::string> BannerUrl;
};

// An offer on one product. The product's `FestivalType` says which of the three it may be.
struct FestivalShopProduct : Festival {
  VELMOR_RECORD(FestivalShopProduct, Festival);

  // Null when there is no such product.
  const ShopProduct* Product() const;
  ValidationResults Validate() const override;

  int ProductId = 0;
  int DailyFreeCount = 0;
  double DiscountRate = 0;  // 0.2 takes a fifth off.
  std::optional<std::vector<Goods>> FirstOrderBonusRewards;
};

}  // namespace velmor
