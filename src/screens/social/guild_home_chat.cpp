#include "screens/social/guild_home_chat.h"

#include <charconv>

#include "app/login/push_events.h"
#include "battle_ui/replay/sharing/shared_replay_balloon.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/text/utf.h"
#include "core/text/word_checker.h"
#include "core/time/clock.h"
#include "engine/canvas/layout/layout_queue.h"
#include "engine/scene/templates/theme.h"
#include "model/events/guild_events.h"
#include "model/player_state.h"
#include "net/caches/caches.h"
#include "net/requests/families/social_task_processor.h"
#include "net/session/session.h"
#include "resources/resource_manager.h"
#include "resources/settings/application_config.h"
#include "screens/options/settings_events.h"
#include "screens/social/social_people.h"
#include "ui/dialogs/arguments/profile.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/time_texts.h"

namespace velmor {
namespace {

// Past this scroll position the list has left its bottom end.
constexpr float kScrolledAwayPosition = 0.001f;
// Below the message, the sender's line and the balloon's edges.
constexpr float kBalloonChrome = 42;

using enum ChatMessageType;

struct NoticeLine {
  ChatMessageType Type;
  const char* Key;
  bool IsGood;
  // Whether the second name is the message's text.
  bool NamesTwo = false;
};

constexpr NoticeLine kNoticeLines[] = {
    {GuildJoin, "[{0}]님이 가입하셨습니다.", true},
    {GuildLeave, "[{0}]님이 탈퇴하셨습니다.", false},
    {GuildLeaderChange, "길드장이 [{0}]님으로 변경 되었습니다.", true},
    {GuildKick, "[{0}]님이 추방당했습니다.", false},
    {GuildFriendlyBattle, "[{0}]님이 [{1}]님에게 승리하셨습니다.", true, true},
    {GuildPromoteGrade, "[{0}]님이 {1}(으)로 승급되었습니다.", true},
    {GuildDemoteGrade, "[{0}]님이 {1}(으)로 강등되었습니다.", false},
    {GuildFriendlyBattleDraw, "[{0}]님과 [{1}]님의 전투가 비겼습니다.", true, true},
};

// The server names the new grade by its number; anything else is no grade.
GuildMemberGrade GradeNamedBy(std::string_view text) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool isGrade = error == std::errc{} && end == text.data() + text.size() &&
                       value >= static_cast<int>(GuildMemberGrade::None) &&
                       value <= static_cast<int>(GuildMemberGrade::Leader);
  return isGrade ? static_cast<GuildMemberGrade>(value) : GuildMemberGrade::None;
}

template <class T>
T& MakeBalloon(const std::string& templateName, Node& content) {
  return *G::ResourceManager().Instantiate<T>(ResourceCategoryType::UiTemplateMainScene, templateName, &content);
}

}  // namespace

void MainScene_Social_GuildHome_Chat::OnCreate() {
  // Once, so that one forbidden word shows one toast however often the tab opens.
  Accessor.ChatBar_InputField->OnEndEdit.Add(this, [this](const std::string&) { OnSendButtonClicked(); });
  Accessor.BalloonsScrollRect->OnValueChanged.Add(this, &MainScene_Social_GuildHome_Chat::OnScroll);
}

void MainScene_Social_GuildHome_Chat::Init() {
  const bool filtered = G::Config().ChatFilter;
  Accessor.ChatBar_InputField->Interactable = !filtered;
  Accessor.ChatBar_InputField_Placeholder->Text = filtered ? "On Chat Filter" : "Chat Message Here";
  InitNotice();
  InitChatBalloons();
}

void MainScene_Social_GuildHome_Chat::OnEnable() {
  EventSystem& events = G::EventSystem();
  events.RegisterListener<ChatChannelJoinedEvent>(this, &MainScene_Social_GuildHome_Chat::InitChatBalloons);
  events.RegisterListener<ChatMessageReceivedEvent>(
      this, [this](const ChatMessageReceivedEvent& event) { StartTask(ProcessAddBalloons({event.MessageInfo})); });
  events.RegisterListener<GuildContextChangedEvent>(this, &MainScene_Social_GuildHome_Chat::InitNotice);
  events.RegisterListener<GuildChatFilterValueChangeEvent>(this, &MainScene_Social_GuildHome_Chat::Init);
}

void MainScene_Social_GuildHome_Chat::OnDisable() {
  G::EventSystem().UnregisterListenerAll(this);
  Clear();
}

void MainScene_Social_GuildHome_Chat::InitNotice() {
  const std::string notice = G::Gc().Guild->Notice.value_or("");
  Accessor.Notice->SetActive(!notice.empty());
  if (notice.empty()) return;
  SetNoticeUi(false);
  const bool isLong = Utf16Length(notice) > kNoticeThumbnailLength;
  ShowPlayerText(*Accessor.Notice_FullText, notice);
  ShowPlayerText(*Accessor.Notice_ThumnailText,
                 isLong ? std::string(Utf16Prefix(notice, kNoticeThumbnailLength)) + "..." : notice);
  Accessor.Notice_CloseFrame_Icon->SetActive(isLong);
}

void MainScene_Social_GuildHome_Chat::SetNoticeUi(bool isOpen) {
  Accessor.Notice_OpenFrame->SetActive(isOpen);
  Accessor.Notice_FullText->GetNode().SetActive(isOpen);
  Accessor.Notice_CloseFrame->SetActive(!isOpen);
  Accessor.Notice_ThumnailText->GetNode().SetActive(!isOpen);
}

void MainScene_Social_GuildHome_Chat::Clear() {
  // Out of the layout at once; they go at the end of the frame.
  for (Node& balloon : Accessor.Balloons->Children()) {
    balloon.SetActive(false);
    balloon.Destroy();
  }
  _lateInstantiateMsgList.clear();
  _doneLateInstantiate = false;
  Accessor.Empty->SetActive(true);
}

void MainScene_Social_GuildHome_Chat::InitChatBalloons() {
  // A build still under way would add its balloons to the new list; the history holds what it was adding.
  StopAllTasks();
  Clear();
  StartTask(ProcessAddBalloons(G::ChatContext().MessageInofs));
}

Task MainScene_Social_GuildHome_Chat::ProcessAddBalloons(std::vector<ChatMessageInfo> messages) {
  std::vector<int> senders;
  senders.reserve(messages.size());
  for (const ChatMessageInfo& message : messages) senders.push_back(message.Uid);
  co_await G::UserDigestCache().Ensure(senders);

  if (G::Config().ChatFilter) std::erase_if(messages, [](const auto& message) { return message.Type == GuildNormal; });
  // Newest first, and of lines of one moment the later first: each goes above those before it, so the list reads in
  // the order the lines came.
  std::ranges::reverse(messages);
  std::ranges::stable_sort(messages, std::greater(), &ChatMessageInfo::ReceivedTime);
  const bool isSingle = messages.size() == 1;
  const Node& viewport = Accessor.BalloonsScrollRect->GetNode();
  for (const ChatMessageInfo& message : messages) {
    RebuildLayout(*Accessor.Balloons);
    // A page that comes up with its scene has no size yet: nothing would be shown, and nothing could be scrolled to
    // bring the rest.
    if (!isSingle && viewport.Size().y > 0 && Accessor.Balloons->Size().y >= viewport.Size().y) {
      _lateInstantiateMsgList.push_back(message);
    } else {
      AddBalloon(message, isSingle);
    }
  }
  // The newest line is at the bottom end, which is where the list stays.
  RebuildLayout(Accessor.BalloonsScrollRect->GetNode());
  Accessor.BalloonsScrollRect->SetVerticalNormalizedPosition(0);
  RefreshEmpty();
}

void MainScene_Social_GuildHome_Chat::RefreshEmpty() {
  const bool hasBalloons =
      std::ranges::any_of(Accessor.Balloons->Children(), [](const Node& balloon) { return balloon.ActiveSelf(); });
  Accessor.Empty->SetActive(!hasBalloons && _lateInstantiateMsgList.empty());
}

void MainScene_Social_GuildHome_Chat::OnScroll(Vec2 scrollPos) {
  if (scrollPos.y < kScrolledAwayPosition || _doneLateInstantiate) return;
  _doneLateInstantiate = true;
  ProcessingAddBallonsInLate();
}

void MainScene_Social_GuildHome_Chat::ProcessingAddBallonsInLate() {
  for (const ChatMessageInfo& message : _lateInstantiateMsgList) AddBalloon(message, false);
  _lateInstantiateMsgList.clear();
}

void MainScene_Social_GuildHome_Chat::AddBalloon(const ChatMessageInfo& message, bool newMessage) {
  const std::string name = CachedName(message.Uid);
  const TimeSpan span = Clock::ServiceNow() - DateTime{message.ReceivedTime};
  Node& content = *Accessor.Balloons;
  Node* balloon = nullptr;

  if (message.Type == GuildNormal) {
    auto& chat = MakeBalloon<ChatBalloon>(message.Uid == G::Uid() ? "MyChatBalloon" : "OtherChatBalloon", content);
    const GuildMember* member = G::Gc().Members.TryGetValue(message.Uid);
    const auto grade = member ? static_cast<GuildMemberGrade>(member->Grade) : GuildMemberGrade::None;
    chat.Init(message.Uid, name, grade, message.Message.value_or(""), span,
              [this](int uid) { OnChatBalloonClicked(uid); });
    balloon = &chat.GetNode();
  } else if (message.Type == GuildSharedReplay) {
    auto& replay = MakeBalloon<SharedReplayBalloon>("SharedReplayBalloon", content);
    replay.Init(name, message.Message.value_or(""), span);
    balloon = &replay.GetNode();
  } else {
    const auto line = std::ranges::find(kNoticeLines, message.Type, &NoticeLine::Type);
    // The other kinds have no line in the chat.
    if (line == std::end(kNoticeLines)) return;
    std::string text;
    if (line->NamesTwo) {
      text = Nls::Format(line->Key, message.Name, message.Message);
    } else if (message.Type == GuildPromoteGrade || message.Type == GuildDemoteGrade) {
      text = Nls::Format(line->Key, name, Nls::Str(GradeNamedBy(message.Message.value_or(""))));
    } else {
      text = Nls::Format(line->Key, name);
    }
    auto& notice = MakeBalloon<NoticeBalloon>("NoticeBalloon", content);
    notice.Init(text, line->IsGood);
    balloon = &notice.GetNode();
  }

  if (newMessage) {
    balloon->SetAsLastSibling();
  } else {
    balloon->SetAsFirstSibling();
  }
}

void MainScene_Social_GuildHome_Chat::OnSendButtonClicked() {
  InputField& input = *Accessor.ChatBar_InputField;
  const std::string text = input.Text();
  if (text.empty()) return;
  if (G::Gc().Guild->GuildId < 1) {
    G::UiManager().ShowSimpleMessageBox(Nls::Str("길드에 가입된 상태가 아닙니다."));
    return;
  }
  if (!WordChecker::IsValid(text)) {
    G::UiManager().ShowSimpleMessageBox(Nls::Str("부적절한 단어가 사용되었습니다."));
    return;
  }
  // Our own line comes back with the server's push, like everybody else's.
  ChatTaskProcessor::ProcessSendChatMessage(text);
  input.SetText({});
  // The keyboard stays for the next line, whether Enter or the button sent this one.
  input.BeginEditing();
}

void MainScene_Social_GuildHome_Chat::OnChatBalloonClicked(int uid) {
  G::UiManager().ShowPopup("ProfileDialog", ProfileDialogArgument{.Uid = uid});
}

void ChatBalloon::Init(int uid, const std::string& nickname, GuildMemberGrade grade, const std::string& message,
                       TimeSpan timeSpanFromReceivedTime, std::function<void(int)> onClick) {
  _uid = uid;
  _onClick = std::move(onClick);
  // The name is a player's, so it has a label of its own without tags, and the time its tinted one beside it.
  ShowPlayerText(*SenderText, uid == G::Uid() ? Nls::Str("나") : nickname);
  TimeText->Text = TimeExtension::MakeTimeAgoFormatText(timeSpanFromReceivedTime);
  Grade->Text = Nls::Str(grade);
  ShowPlayerText(*MessageText, message);
  SetBallongSize();
}

void ChatBalloon::SetBallongSize() {
  Node& node = GetNode();
  // The list gives the balloon its width, which the message's height depends on.
  if (Node* list = node.Parent()) RebuildLayout(*list);
  node.SetSize({node.Size().x, MessageText->PreferredHeight() + kBalloonChrome});
}

void ChatBalloon::OnClicked() {
  if (_onClick) _onClick(_uid);
}

void NoticeBalloon::Init(const std::string& text, bool isGood) {
  GreenBack->SetActive(isGood);
  NormalBack->SetActive(!isGood);
  ShowPlayerText(*MessageText, text);
  MessageText->Color = G::Theme().GetColor(isGood ? "confirm" : "danger");
}

void GuildChatDialog::OnSendButtonClick() {
  if (!MessageInput->Text().empty()) Hide(MessageInput->Text());
}

}  // namespace velmor
