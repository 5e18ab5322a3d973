/*
 * Shows a requester's name and the age of the request, keeping the uid and title key from before
 * the digest is awaited, so that a rename event arriving during the wait already matches; the
 * title is written from the cache once the wait ends, and again at each matching rename while the
 * box is enabled.
 */
#include "screens/social/guild_request_box.h"

#include "app/login/push_events.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "net/caches/caches.h"
#include "screens/social/social_people.h"
#include "ui/display/time_texts.h"

namespace velmor {

Task GuildRequestBox::ProcessShowRequester(int requesterUid, std::string titleKey, TimeSpan timeSpanFromReceivedTime) {
  _requesterUid = requesterUid;
  _titleKey = std::move(titleKey);
  Time->Text = TimeExtension::MakeTimeAgoFormatText(timeSpanFromReceivedTime);
  co_await G::UserDigestCache().Ensure(requesterUid);
  ShowTitle(CachedName(requesterUid));
}

// The name fills the sentence; the label reads no tags, since the name is a player's.
void GuildRequestBox::ShowTitle(const std::string& name) { ShowPlayerText(*Title, Nls::Format(_titleKey, name)); }

void GuildRequestBox::OnEnable() {
  G::EventSystem().RegisterListener<UserNameChangeEvent>(this, [this](const UserNameChangeEvent& event) {
    // A uid of 0 means that no request has been set yet.
    if (event.Uid == _requesterUid && _requesterUid != 0) ShowTitle(event.Name.value_or(""));
  });
}

void GuildRequestBox::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

}  // namespace velmor
