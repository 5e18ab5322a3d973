#include "ui/dialogs/boxes/simple_text_box_dialog.h"

#include "engine/canvas/graphics/label.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {

void SimpleTextBoxDialog::StopHideCallBackTimer() { _callBackTimer->StopTimer(); }

void SimpleTextBoxDialog::OnShow(const std::any& param) {
  const auto& argument = ArgumentOf<Argument>(param);
  Text->Text = argument.Text;
  _callBackTimer->StartTimer(argument.Duration, this, [this] { Hide(); });

  // The plate hugs a short text, and a long one wraps at the width that the template allows.
  const float spare = Text->GetNode().Size().x - Text->PreferredWidth() - 1;
  Contents->SetSize(Contents->Size() - Vec2(std::max(spare, 0.0f), 0));
}

}  // namespace velmor
