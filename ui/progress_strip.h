#pragma once

#include "ui/child_control.h"

// The fill of the progress strip (Label): a horizontal gradient from
// kFillStart to kFillEnd across its current width, repainted whole on every
// resize. The strip itself is a white Panel. A press drags the whole window
// (ChildControl::Handle).
class ProgressFill final : public ChildControl {
 public:
  using ChildControl::ChildControl;
  bool Create(HWND parent) override;

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
};
