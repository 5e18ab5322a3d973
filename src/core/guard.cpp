/*
 * Logs a stored exception by rethrowing it, which recovers its type and with it the text.
 */
#include "core/guard.h"

#include "core/log.h"

namespace velmor {

constexpr Logger kLog("Guard");

void LogException(std::string_view what, std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (const std::exception& exception) {
    kLog.Error("{} failed: {}", what, exception.what());
  } catch (...) {
    // Reached when the thrown value does not derive from `std::exception`, such as an int.
    kLog.Error("{} failed with an unknown exception.", what);
  }
}

}  // namespace velmor
