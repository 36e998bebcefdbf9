#pragma once

#include "ui/child_control.h"

// Transparent label (TransLabel): paints whatever lies beneath it, then its
// text in the text colour with no background; one line centred vertically,
// or word-wrapped from the top.
class TransLabel final : public ChildControl {
 public:
  using ChildControl::ChildControl;
  bool Create(HWND parent) override;

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC dc) const;
};
