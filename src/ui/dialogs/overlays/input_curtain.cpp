/*
 * Keeps one sheet over the screen, driven by a stack of colours. `Show` pushes a colour and `Hide`
 * pops the latest, then `Refresh` paints the top one or switches the sheet off when none is left.
 */
#include "ui/dialogs/overlays/input_curtain.h"

#include "core/events/signal.h"
#include "core/log.h"
#include "engine/canvas/graphics/image.h"
#include "engine/scene/templates/template_library.h"

namespace velmor {

constexpr Logger kLog("UiManager");

void InputCurtain::Show(Color color) {
  if (!_sheet) _sheet = &G::Templates().Instantiate<Image>("Templates/Curtain", _layer.Get());
  _sheet->GetNode().SetAsLastSibling();
  _colors.push_back(color);
  Refresh();
}

void InputCurtain::Hide() {
  if (_colors.empty()) return kLog.Warn("Invalid count on CurtainDialogCount count={0}", Count());
  _colors.pop_back();
  Refresh();
}

void InputCurtain::HideAll() {
  // Must void the old holds, or one released later would take away a newer holder's count.
  ExpireRefs();
  _colors.clear();
  Refresh();
}

CurtainHold InputCurtain::Hold() {
  Show(kInvisible);
  return {this, WeakCallback(this, &InputCurtain::Hide)};
}

void InputCurtain::Refresh() {
  if (!_sheet) return;
  _sheet->SetActive(!_colors.empty());
  if (!_colors.empty()) _sheet->Color = _colors.back();
}

}  // namespace velmor
