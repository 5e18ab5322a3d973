#pragma once

#include <functional>
#include <memory>

#include "net/transport/packet.h"

namespace velmor {

// One request on its way to the server and back. A task can await the pointer. The request goes on whether or not
// anybody still waits for it, and always ends: with the server's reply, or with `ClientSendFail`. That code says the
// same to every caller whether the request never went out or went out and was never answered; `HasReply` tells the
// two apart for a caller that words them differently.
class Call {
 public:
  explicit Call(AnyMessage message) : Message(std::move(message)) {}

  const AnyMessage Message;
  velmor::Reply Reply{.Code = ResultCode::ClientSendFail};
  // Runs once, when `Reply` is final and before any waiter goes on.
  std::function<void(const velmor::Reply&)> Completed;

  bool IsDone() const { return _isDone; }
  // False once the request went out and its session ended before the server answered: it may or may not have been
  // carried out.
  bool HasReply() const { return _hasReply; }
  bool Succeeded() const { return Reply.Code == ResultCode::Ok; }
  // The reply's body, whatever the code. Null when there is none of that class.
  template <class Body>
  const Body* As() const {
    return Reply.Message.As<Body>();
  }

  void Finish(velmor::Reply reply);
  // It was never sent.
  void Fail() { Finish({.Code = ResultCode::ClientSendFail}); }
  void FailUnanswered();

 private:
  bool _isDone = false;
  bool _hasReply = true;
};

using CallPtr = std::shared_ptr<Call>;

}  // namespace velmor
