/*
 * Looks up players' names in the digest cache and writes their text into labels with tags switched
 * off.
 */
#include "screens/social/social_people.h"

#include "core/locale/nls.h"
#include "engine/canvas/graphics/label.h"
#include "net/caches/caches.h"

namespace velmor {

std::string CachedName(int uid) {
  const auto digest = G::UserDigestCache().Get(uid);
  // A digest without a name gives an empty text, not the word for somebody unknown.
  return digest ? digest->Name.value_or("") : Nls::Str("알수없음");
}

void ShowPlayerText(Label& label, std::optional<std::string> text) {
  label.RichText = false;
  label.Text = std::move(text).value_or("");
}

}  // namespace velmor
