// What opening a dialog gives back: one showing of it. A handle says whether the dialog is still there, carries the
// value it closed with, and can be awaited. Copies share the showing; a handle made by itself is one that is over.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "core/events/signal.h"
#include "core/tasks/task.h"

namespace velmor {

class UiDialog;

class UiDialogHandle {
 public:
  // From the moment the dialog is accepted, so also while it prepares, until it has been hidden.
  bool Visible() const { return _showing->Visible; }
  bool IsDone() const { return !Visible(); }

  // Null once the dialog's object is gone, or when it is not a `T`.
  template <class T = UiDialog>
  T* Dialog() const {
    return _showing->Dialog.As<T>();
  }

  // Empty when the back key, a close button or a scene change closed the dialog.
  const std::any& ReturnValue() const { return _showing->ReturnValue; }
  template <class T>
  std::optional<T> Result() const {
    const T* value = std::any_cast<T>(&ReturnValue());
    return value ? std::optional(*value) : std::nullopt;
  }

  Task WaitForHide() const;
  // `if (co_await box.WaitForResult<QuestionResult>() == QuestionResult::Yes)`
  template <class T>
  ValueTask<T> WaitForResult() const {
    const auto result = std::make_shared<std::optional<T>>();
    return {Collect(*this, result).State(), result};
  }

  // Each replaces the action set before, runs once at most, and not at all once `owner` is gone.
  // When the dialog has settled after its entrance.
  template <class Owner, class Handler>
  UiDialogHandle Shown(Owner* owner, Handler handler) const {
    _showing->Shown = WeakCallback(owner, std::move(handler));
    return *this;
  }
  // When it starts to leave.
  template <class Owner, class Handler>
  UiDialogHandle BeforeHidden(Owner* owner, Handler handler) const {
    _showing->BeforeHidden = WeakCallback(owner, std::move(handler));
    return *this;
  }
  // When it has gone. The handler may take this handle, to read the result.
  template <class Owner, class Handler>
  UiDialogHandle Hidden(Owner* owner, Handler handler) const {
    return Hidden(WeakCallback(owner, std::move(handler)));
  }
  // For an action that captures nothing that could go.
  UiDialogHandle Hidden(std::function<void(const UiDialogHandle&)> action) const {
    _showing->Hidden = std::move(action);
    return *this;
  }

  bool operator==(const UiDialogHandle&) const = default;

 private:
  friend UiDialog;
  friend class UiManager;

  struct Showing {
    Ref<UiDialog> Dialog;
    bool Visible = false;
    std::any ReturnValue;
    std::function<void()> Shown;
    std::function<void()> BeforeHidden;
    std::function<void(const UiDialogHandle&)> Hidden;
  };

  template <class T>
  static Task Collect(UiDialogHandle handle, std::shared_ptr<std::optional<T>> result) {
    co_await handle;
    *result = handle.Result<T>();
  }

  void Finish(std::any returnValue) const;

  std::shared_ptr<Showing> _showing = std::make_shared<Showing>();
};

}  // namespace velmor
