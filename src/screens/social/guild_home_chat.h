// The guild's chat: its notice above a list of balloons, oldest at the top, and a bar to write in. The list is built
// from the channel's history, which the session keeps, and grows with each pushed message. Of a long history only what
// fills the view is made at once; the older part comes the first time the player scrolls up. The chat filter of the
// settings hides what members wrote, and closes the bar.
#pragma once

#include <vector>

#include "data/enums/guild.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/label.h"
#include "protocol/messages/chat.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class CustomButton;

struct MainSceneGuildHomeChatAccessor {
  Ref<Node> Notice, Notice_OpenFrame, Notice_CloseFrame, Notice_CloseFrame_Icon, Balloons, Empty;
  Ref<Label> Notice_ThumnailText, Notice_FullText, ChatBar_InputField_Placeholder;
  Ref<ScrollView> BalloonsScrollRect;
  Ref<InputField> ChatBar_InputField;
  VELMOR_ACCESSOR(MainSceneGuildHomeChatAccessor, Notice, Notice_OpenFrame, Notice_CloseFrame, Notice_CloseFrame_Icon,
                  Balloons, Empty, Notice_ThumnailText, Notice_FullText, ChatBar_InputField_Placeholder,
                  BalloonsScrollRect, ChatBar_InputField)
};

class MainScene_Social_GuildHome_Chat : public Component {
 public:
  // Longer notices show cut to this many UTF-16 units until the bar is opened.
  static constexpr int kNoticeThumbnailLength = 32;

  VELMOR_COMPONENT(MainScene_Social_GuildHome_Chat, Component, Accessor, OnNoticeOpenButtonClick,
                   OnNoticeCloseButtonClick, OnSendButtonClicked)

  MainSceneGuildHomeChatAccessor Accessor;

  void Init();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void InitNotice();
  void SetNoticeUi(bool isOpen);
  void OnNoticeOpenButtonClick() { SetNoticeUi(true); }
  void OnNoticeCloseButtonClick() { SetNoticeUi(false); }

  void InitChatBalloons();
  void Clear();
  Task ProcessAddBalloons(std::vector<ChatMessageInfo> messages);
  void ProcessingAddBallonsInLate();
  void AddBalloon(const ChatMessageInfo& message, bool newMessage);
  void OnScroll(Vec2 scrollPos);
  void RefreshEmpty();

  void OnSendButtonClicked();
  void OnChatBalloonClicked(int uid);

  std::vector<ChatMessageInfo> _lateInstantiateMsgList;
  bool _doneLateInstantiate = false;
};

// A member's message: who, their grade, how long ago, and the text.
class ChatBalloon : public Component {
 public:
  VELMOR_COMPONENT(ChatBalloon, Component, SenderText, TimeText, Grade, MessageText, OnClicked)

  Ref<Label> SenderText, TimeText, Grade, MessageText;

  void Init(int uid, const std::string& nickname, GuildMemberGrade grade, const std::string& message,
            TimeSpan timeSpanFromReceivedTime, std::function<void(int)> onClick);

 private:
  void OnClicked();
  void SetBallongSize();

  int _uid = 0;
  std::function<void(int)> _onClick;
};

// A line about the guild itself: somebody joined, left, rose, or won a friendly battle.
class NoticeBalloon : public Component {
 public:
  VELMOR_COMPONENT(NoticeBalloon, Component, NormalBack, GreenBack, MessageText)

  Ref<Node> NormalBack, GreenBack;
  Ref<Label> MessageText;

  void Init(const std::string& text, bool isGood);
};

// A plain box to write a message in. It closes with the text, unless that is empty.
class GuildChatDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(GuildChatDialog, UiDialog, MessageInput, OnSendButtonClick)

  Ref<InputField> MessageInput;

 private:
  void OnShow(const std::any& /*param*/) override { MessageInput->SetText({}); }
  void OnSendButtonClick();
};

}  // namespace velmor
