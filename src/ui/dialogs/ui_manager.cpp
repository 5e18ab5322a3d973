/*
 * Runs each showing of a dialog from its opening to its close. The ways of opening here meet in
 * `Show`, which records the showing in `_shownModals` and starts `ProcessShowing`, a task that
 * waits for the preparation, calls `Present` and then watches until the showing is over. The ways
 * of closing meet in `Close`, which takes the record out first, so a second close of the same
 * showing finds nothing to do. `_cacheModals` is a separate list: it holds the dialogs, shown or
 * hidden, that can be found again by name.
 */
#include "ui/dialogs/ui_manager.h"

#include <algorithm>

#include "core/events/event_system.h"
#include "core/guard.h"
#include "core/log.h"
#include "core/time/frame_time.h"
#include "engine/audio/audio_player.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates/template_library.h"
#include "resources/constants.h"
#include "resources/resource_manager.h"
#include "ui/dialogs/boxes/simple_text_box_dialog.h"
#include "ui/dialogs/canvas_global_dialog.h"
#include "ui/dialogs/dialog_events.h"

namespace velmor {
namespace {

constexpr Logger kLog("G");

// Guarded, so that a listener that throws cannot break off an opening or a close halfway.
template <class Event>
void Announce(const Event& event) {
  RunGuarded("A listener of " + event.Type, [&] { G::EventSystem().Trigger(event); });
}

// The toast takes no touch, and stands over whatever is on the screen without covering it.
bool IsToast(const UiDialog* dialog) { return dynamic_cast<const SimpleTextBoxDialog*>(dialog) != nullptr; }

// The one dialog layer is made from its template at the first call.
Node& LayerRoot() {
  CanvasGlobalDialog* layer = CanvasGlobalDialog::Instance();
  Node* root = layer ? layer->DialogRoot() : nullptr;
  if (!root) throw std::runtime_error("The dialog layer has no Panel/GlobalDialogs");
  return *root;
}

}  // namespace

// `_dialogRoot` must be set first: the curtain and the indicator are built from it, in the order
// in which the header declares the members.
UiManager::UiManager() : _dialogRoot(&LayerRoot()), _tasks(G::Engine().Tasks()) {
  G::Scenes().SceneLoaded.Add(this, &UiManager::OnSceneChanged);
}

UiDialogHandle UiManager::ShowModal(const std::string& dialogName, std::any param, std::string audioId,
                                    bool enableMeasureTimeOnPage) {
  UiDialog* dialog = FindDialogFromCache(dialogName);
  if (dialog && dialog->Handle().Visible()) {
    kLog.Warn("ShowModal : Duplicated request. [{0}]", dialogName);
    return dialog->Handle();
  }
  // If the template cannot be made, the guard leaves `dialog` null and the caller gets a handle
  // that is over.
  if (!dialog) {
    RunGuarded("Opening " + dialogName, [&] {
      dialog =
          G::ResourceManager().Instantiate<UiDialog>(ResourceCategoryType::UiTemplateDialog, dialogName, &DialogRoot());
    });
  }
  if (!dialog) return {};
  if (enableMeasureTimeOnPage) dialog->EnableMeasureTimeOnPage();
  return Show(*dialog, std::move(param), std::move(audioId));
}

UiDialogHandle UiManager::ShowPopup(const std::string& dialogName, std::any param) {
  return ShowModal(dialogName, std::move(param), Constant::Sound::PopupNormal, true);
}

// Looks for no open or cached copy, unlike `ShowModal`, and has no guard, so an error while making
// the template reaches the caller.
UiDialogHandle UiManager::ShowBuiltIn(const std::string& dialogName, std::any param, std::string audioId) {
  auto& dialog = G::Templates().Instantiate<UiDialog>("Templates/" + dialogName, &DialogRoot());
  return Show(dialog, std::move(param), std::move(audioId));
}

UiDialogHandle UiManager::Show(UiDialog& dialog, std::any param, std::string audioId) {
  dialog.SetActive(false);
  dialog.GetNode().FillParent();
  dialog.GetNode().SetAsLastSibling();
  // A reused dialog is in the cache already and must not be listed twice. An `Independent` one
  // stays out, which is why `ShowModal` never finds it and opens another copy.
  const bool isCached = std::ranges::count(_cacheModals, Ref(&dialog)) > 0;
  if (dialog.VestedScene != VestedSceneType::Independent && !isCached) _cacheModals.push_back(&dialog);

  UiDialogHandle handle;
  handle._showing->Dialog = &dialog;
  handle._showing->Visible = true;
  _shownModals.push_back({handle, dialog.DialogName(), HoldCurtain(), G::Time().RealTime()});
  Announce(DialogOpening{.Type = dialog.DialogName(), .IsToast = IsToast(&dialog)});

  // The parameter is copied here, because `OnShow` needs it again once the preparation is over.
  if (RunGuarded(dialog.DialogName(), [&] { dialog.OnPrepareShow(handle, param); })) {
    _tasks.Start(ProcessShowing(handle, std::move(param), std::move(audioId)));
  } else {
    Close(handle, {}, true);
  }
  return handle;
}

// Follows one showing from its preparation to its end, and closes it when anything goes wrong on the way.
Task UiManager::ProcessShowing(UiDialogHandle handle, std::any param, std::string audioId) {
  const Ref<UiDialog> dialog = handle.Dialog();
  // Asks this showing's handle, not the dialog's present one: a cached dialog may already be in a
  // newer showing when this task wakes.
  const auto isOver = [&] { return !handle.Visible() || !dialog; };

  // The opener gets to hang its actions on the handle first.
  co_await NextFrame{};
  co_await WaitUntil{[&] { return isOver() || dialog->_isPrepareCompleted || dialog->_preparation.IsOver(); }};

  // A preparation that failed or was stopped is over but not `Completed`, so the dialog is closed
  // without ever appearing.
  const bool isPrepared =
      !isOver() && (dialog->_isPrepareCompleted || dialog->_preparation.Status() == TaskStatus::Completed);
  if (isPrepared && RunGuarded(dialog->DialogName(), [&] { Present(*dialog, param, audioId); })) {
    co_await WaitUntil{isOver};
  }
  // After an ordinary close the record is gone and this does nothing. It matters when the
  // preparation or `Present` failed, or the dialog was destroyed while shown.
  Close(handle, {}, true);
}

void UiManager::Present(UiDialog& dialog, const std::any& param, const std::string& audioId) {
  // Any of the steps may close the dialog.
  const UiDialogHandle handle = dialog.Handle();
  // Lets go of the curtain held since `Show`. The record must exist, and it does as long as the
  // handle is visible.
  FindEntity(handle)->Curtain = nullptr;
  dialog.SetActive(true);
  if (handle.Visible()) dialog.OnShowAnimation();
  if (!handle.Visible()) return;
  kLog.Info("Dialog {}", dialog.DialogName());
  dialog.OnShow(param);
  Announce(DialogShown{dialog.DialogName()});
  if (!audioId.empty()) G::Audio().Play(audioId);
}

// Needs a showing that is still recorded; `Hide` checks that before it calls. The hold goes with
// the record in `Close`.
void UiManager::BlockInputUntilHidden(const UiDialog& dialog) { FindEntity(dialog.Handle())->Curtain = HoldCurtain(); }

bool UiManager::HideModal(UiDialog& dialog, std::any returnValue, bool forceDestroy) {
  if (!dialog.Handle().Visible()) {
    kLog.GameErrorFormat("HideModal", "Fail - not shown", "Dialog={0}", dialog.DialogName());
    return false;
  }
  Close(dialog.Handle(), std::move(returnValue), forceDestroy);
  return true;
}

// Takes the first child of that name. A dialog that is hidden and kept is found too, and then
// fails as not shown.
bool UiManager::HideModal(const std::string& dialogName, std::any returnValue) {
  const Node* node = FindFromDialogRoot(dialogName);
  if (auto* dialog = node ? node->GetComponent<UiDialog>() : nullptr) return HideModal(*dialog, std::move(returnValue));
  kLog.GameErrorFormat("HideModalRoot", node ? "HideModalRoot type mismatched" : "HideModalRoot not found",
                       "Dialog={0}", dialogName);
  return false;
}

bool UiManager::HideAllModals() {
  // The handles are copied first, because each close removes an entry from `_shownModals`.
  std::vector<UiDialogHandle> handles;
  handles.reserve(_shownModals.size());
  for (const ModalEntity& entity : _shownModals) handles.push_back(entity.Handle);
  for (const UiDialogHandle& handle : handles) {
    // A dialog destroyed under its showing is closed by that showing's own task.
    UiDialog* dialog = handle.Dialog();
    if (dialog && !HideModal(*dialog)) return false;
  }
  return true;
}

void UiManager::ClearAllDialog() {
  HideAllModals();
  // Closing one dialog may have opened another.
  for (const auto& entity : std::vector(_shownModals)) Close(entity.Handle, {}, true);
  // Here `Common` dialogs go too, unlike on a scene change. The loop runs over a copy, as
  // `Discard` erases from the cache.
  for (const auto& dialog : std::vector(_cacheModals)) {
    if (dialog) Discard(*dialog);
  }
  HideAllCalling();
  HideAllCurtain();
}

// Does nothing to a showing that is already over.
void UiManager::Close(UiDialogHandle handle, std::any returnValue, bool forceDestroy) {
  const ModalEntity* entity = FindEntity(handle);
  if (!entity) return;
  // Copies the name before the record is erased, since the events below still need it. Opened at
  // 12.5 and closed at 20, a dialog measures 7.5.
  const TimeOnPageMeasured time{entity->DialogName, G::Time().RealTime() - entity->OpenedAt};
  std::erase_if(_shownModals, [&](const ModalEntity& other) { return other.Handle == handle; });
  // Set before `EndShowing`, so that a `Hide` called from `OnHide`, or an entrance that is stopped
  // there, sees a showing that is over.
  handle._showing->Visible = false;

  UiDialog* dialog = handle.Dialog();
  if (dialog) {
    dialog->EndShowing();
    dialog->SetActive(false);
    if (forceDestroy || dialog->VestedScene == VestedSceneType::Independent) Discard(*dialog);
  }
  // Runs the `Hidden` action last of the dialog's own steps, when a kept dialog is inactive and
  // can be opened again from that action.
  handle.Finish(std::move(returnValue));
  Announce(DialogHidden{time.Type});
  if (dialog && dialog->_isEnableMeasureTimeOnPage) Announce(time);
}

void UiManager::Discard(UiDialog& dialog) {
  // Entries whose dialog is already gone are swept out along the way.
  std::erase_if(_cacheModals, [&](const Ref<UiDialog>& cached) { return !cached || cached == &dialog; });
  dialog.GetNode().Destroy();
}

void UiManager::OnSceneChanged(const std::string& sceneName) {
  for (const Ref<UiDialog>& dialog : std::vector(_cacheModals)) {
    if (!dialog || dialog->VestedScene == VestedSceneType::Common) continue;
    // When `MainScene` loads, a dialog vested in `MainScene` stays, while one vested in
    // `GameScene` or `None` goes.
    if (ParseEnum<VestedSceneType>(sceneName) == dialog->VestedScene) continue;
    if (dialog->Handle().Visible()) {
      // It leaves the cache now, so that the new scene can open its own while this one is still on its way out.
      std::erase(_cacheModals, dialog);
      // Makes `Close` destroy the dialog at the end of its way out. Otherwise it would stay behind
      // hidden, with no cache entry to find it by.
      dialog->VestedScene = VestedSceneType::Independent;
      dialog->Hide();
    } else {
      Discard(*dialog);
    }
  }
}

bool UiManager::SendEscapeToTopDialog() {
  const auto top = GetLastModalHandle();
  // `top->Dialog()` is not null below, as `GetLastModalHandle` passes over showings whose dialog
  // is gone.
  if (!top) return false;
  // One on its way out has had its answer, and its curtain holds the rest of the screen until it has gone.
  if (UiDialog* dialog = top->Dialog(); !dialog->IsLeaving()) dialog->OnEscapeButtonClick();
  return true;
}

std::optional<UiDialogHandle> UiManager::GetLastModalHandle() const {
  for (auto entity = _shownModals.rbegin(); entity != _shownModals.rend(); ++entity) {
    if (entity->Handle.Dialog()) return entity->Handle;
  }
  return std::nullopt;
}

std::optional<UiDialogHandle> UiManager::GetLastModalHandleForTopBar() const {
  for (auto entity = _shownModals.rbegin(); entity != _shownModals.rend(); ++entity) {
    if (entity->Handle.Dialog() && !IsToast(entity->Handle.Dialog())) return entity->Handle;
  }
  return std::nullopt;
}

std::optional<UiDialogHandle> UiManager::GetOpenedDialog(std::string_view dialogName) const {
  for (const ModalEntity& entity : _shownModals) {
    const UiDialog* dialog = entity.Handle.Dialog();
    // A dialog is inactive until `Present`, so one that is still preparing is not found.
    if (dialog && entity.DialogName == dialogName && dialog->GetNode().ActiveSelf()) return entity.Handle;
  }
  return std::nullopt;
}

UiDialog* UiManager::FindDialogFromCache(std::string_view dialogName) const {
  // Compares the node's name, while `GetOpenedDialog` compares the class's name. Both find the
  // same dialog only while the two names agree.
  const auto found = std::ranges::find_if(
      _cacheModals, [&](const Ref<UiDialog>& dialog) { return dialog && dialog->GetNode().Name == dialogName; });
  return found != _cacheModals.end() ? found->Get() : nullptr;
}

Node* UiManager::FindFromDialogRoot(std::string_view name) const {
  for (Node& child : DialogRoot().Children()) {
    if (child.Name == name && !child.IsDestroyed()) return &child;
  }
  return nullptr;
}

bool UiManager::IsShowingModalRoot(const std::string& dialogName) const {
  const Node* node = FindFromDialogRoot(dialogName);
  // No such node just means false; a node without a dialog on it is a wrong name, and throws.
  if (node && !node->GetComponent<UiDialog>()) {
    throw std::logic_error("IsShowingModalRoot type mismatched: " + dialogName);
  }
  return node && node->ActiveSelf();
}

Canvas* UiManager::CanvasUI() const {
  const Node* node = G::SceneGraph().Find("CanvasUI");
  return node ? node->GetComponent<Canvas>() : nullptr;
}

// Equal handles share one showing, so this finds that showing and no other of the same dialog. The
// pointer holds only until `_shownModals` next changes.
UiManager::ModalEntity* UiManager::FindEntity(const UiDialogHandle& handle) {
  const auto found = std::ranges::find(_shownModals, handle, &ModalEntity::Handle);
  return found != _shownModals.end() ? &*found : nullptr;
}

}  // namespace velmor
