// What a message box is called, which buttons it has, and which of them was pressed.
#pragma once

#include "core/records/enum_table.h"

namespace velmor {

VELMOR_ENUM(MessageCaption, int, Notice, Announce, Warning, Buy, End, LoginFailed, ConnectionError, Payment,
            LanguageSettings);

// A box of type `None` has no buttons and stays until its opener hides it.
VELMOR_ENUM(QuestionType, int, None, Ok, Cancel, OkCancel, RetryCancel, YesNo, ContinueStop, OkMore, Rating);

VELMOR_ENUM(QuestionResult, int, None, Ok, Retry, Cancel, Yes, No, Continue, Stop, More, RatingNow, RatingLater);

}  // namespace velmor
