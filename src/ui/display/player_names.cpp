/*
 * Looks a name up by player id and translates the substitute on each call.
 */
#include "ui/display/player_names.h"

#include "core/locale/nls.h"
#include "net/caches/caches.h"

namespace velmor {

std::string PlayerNameOf(int uid) {
  const auto digest = G::UserDigestCache().Get(uid);
  return digest ? digest->Name : Nls::Str("알수없음");
}

}  // namespace velmor
