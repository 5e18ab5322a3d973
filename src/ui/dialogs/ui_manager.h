// Opens dialogs by name, keeps them in the order in which they were opened, and keeps hidden ones for reuse. It also
// owns what shares their layer: the input curtain, the request indicator and the toast. docs/ui.md is the manual.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/service.h"
#include "core/tasks/task_host.h"
#include "engine/scene/component_type.h"
#include "net/requests/request_view.h"
#include "ui/dialogs/boxes/question.h"
#include "ui/dialogs/overlays/input_curtain.h"
#include "ui/dialogs/overlays/request_indicator.h"
#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Canvas;
struct AndroidPermissionGrantDialogArgument;

class UiManager final : public Referable, public RequestView {
 public:
  static constexpr float kToastSeconds = 1;

  UiManager();

  // Opens "UiTemplateDialog/<dialogName>", no sooner than the next frame. A dialog that is already open gives its
  // present handle, and a missing one a handle that is over.
  UiDialogHandle ShowModal(const std::string& dialogName, std::any param = {}, std::string audioId = {},
                           bool enableMeasureTimeOnPage = false);
  // What most dialogs want: the usual sound, and their time measured.
  UiDialogHandle ShowPopup(const std::string& dialogName, std::any param = {});

  // These are built in, so they work before there is any bundle. Texts are shown as they are given.
  UiDialogHandle ShowMessageBox(MessageCaption caption, std::string message, QuestionType questionType);
  UiDialogHandle ShowMessageBox(MessageCaption caption, std::string message, QuestionType questionType,
                                std::string audioId);
  UiDialogHandle ShowMessageBox(std::string caption, std::string message, QuestionType questionType,
                                std::string audioId = {});
  UiDialogHandle ShowSelectServerDialog();
  UiDialogHandle ShowPermissionGrantDialog(const AndroidPermissionGrantDialogArgument& argument);

  // The toast. A new one replaces the last.
  void ShowSimpleMessageBox(const std::string& text, float duration = kToastSeconds) override;
  void HideSimpleMessageBox();

  // These close at once, without a transition.
  bool HideModal(UiDialog& dialog, std::any returnValue = {}, bool forceDestroy = false);
  bool HideModal(const std::string& dialogName, std::any returnValue = {});
  // Oldest first. Stops at the first that fails to close, for instance one that an earlier one's `Hidden` closed, and
  // leaves the rest shown; so true means that every close succeeded.
  bool HideAllModals();
  // Also forgets the hidden dialogs, and drops the indicator and the curtain.
  void ClearAllDialog();

  // Gives the back key to the topmost dialog, and swallows it while that one is leaving. False when there is none, and
  // the key is the scene's.
  bool SendEscapeToTopDialog();

  // The topmost, counting toasts and dialogs that are still preparing.
  std::optional<UiDialogHandle> GetLastModalHandle() const;
  // The same without toasts.
  std::optional<UiDialogHandle> GetLastModalHandleForTopBar() const;
  // The oldest of that class that can be seen.
  std::optional<UiDialogHandle> GetOpenedDialog(std::string_view dialogName) const;
  template <class T>
  std::optional<UiDialogHandle> GetOpenedDialogForType() const {
    return GetOpenedDialog(ShortTypeName(typeid(T)));
  }

  // These also find a dialog that is hidden and kept.
  UiDialog* FindDialogFromCache(std::string_view dialogName) const;
  Node* FindFromDialogRoot(std::string_view name) const;
  template <class T>
  T* FindFromDialogRoot() const {
    const Node* node = FindFromDialogRoot(ShortTypeName(typeid(T)));
    return node ? node->GetComponent<T>() : nullptr;
  }

  bool IsShowingModalRoot(const std::string& dialogName) const;
  template <class T>
  bool IsShowingModalRoot() const {
    return IsShowingModalRoot(ShortTypeName(typeid(T)));
  }

  // Blocks the input until the result goes. Prefer it to a `ShowCurtain` and a `HideCurtain` of your own.
  [[nodiscard]] CurtainHold HoldCurtain() { return _curtain.Hold(); }
  void ShowCurtain(Color color) { _curtain.Show(color); }
  void ShowInvisibleCurtain() override { _curtain.Show(InputCurtain::kInvisible); }
  void HideCurtain() override { _curtain.Hide(); }
  void HideAllCurtain() { _curtain.HideAll(); }
  int CurtainCount() const { return _curtain.Count(); }

  void ShowCalling() override { _indicator.Show(); }
  void HideCalling() override { _indicator.Hide(); }
  void HideAllCalling() { _indicator.HideAll(); }
  int CallingCount() const { return _indicator.Count(); }

  Node& DialogRoot() const { return *_dialogRoot; }
  // The current scene's own canvas, if it has one.
  Canvas* CanvasUI() const;

 private:
  friend UiDialog;

  struct ModalEntity {
    UiDialogHandle Handle;
    std::string DialogName;
    // While the dialog prepares, and again while it leaves.
    CurtainHold Curtain;
    float OpenedAt = 0;
  };

  UiDialogHandle ShowBuiltIn(const std::string& dialogName, std::any param, std::string audioId = {});
  UiDialogHandle Show(UiDialog& dialog, std::any param, std::string audioId);
  Task ProcessShowing(UiDialogHandle handle, std::any param, std::string audioId);
  void Present(UiDialog& dialog, const std::any& param, const std::string& audioId);
  void BlockInputUntilHidden(const UiDialog& dialog);
  void Close(UiDialogHandle handle, std::any returnValue, bool forceDestroy);
  void Discard(UiDialog& dialog);
  void OnSceneChanged(const std::string& sceneName);
  ModalEntity* FindEntity(const UiDialogHandle& handle);

  Ref<Node> _dialogRoot;
  InputCurtain _curtain{*_dialogRoot};
  RequestIndicator _indicator{*_dialogRoot};
  std::vector<Ref<UiDialog>> _cacheModals;
  std::vector<ModalEntity> _shownModals;
  UiDialogHandle _toast;
  TaskHost _tasks;
};

namespace G {
inline velmor::UiManager& UiManager() { return Installed<velmor::UiManager>::Get(); }
}  // namespace G

}  // namespace velmor
