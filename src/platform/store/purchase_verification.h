// The half of a purchase that follows the payment, for new and resumed ones alike: the game server checks the receipt
// and grants the goods, and the player is shown what came of it.
#pragma once

#include <functional>
#include <string>

#include "data/goods/goods.h"
#include "platform/store/iap_types.h"
#include "ui/dialogs/boxes/question.h"
#include "ui/dialogs/ui_dialog_handle.h"

namespace velmor {

UiDialogHandle ShowPaymentBox(std::string text, QuestionType buttons = QuestionType::Ok);

// True when the server is done with the purchase, so that the store's side may be consumed: it has granted the goods,
// now or earlier, or the payment was refunded. Goods fly in once `payingBox` has gone; `showGoodsAnimation` may be
// empty.
ValueTask<bool> ProcessBuyCashProduct(InAppPurchaseTemplate purchase,
                                      std::function<void(GoodsType, int amount)> showGoodsAnimation,
                                      UiDialogHandle payingBox);

}  // namespace velmor
