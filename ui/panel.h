#pragma once

#include "ui/child_control.h"

// Panel: a plain rectangle in its fill colour that holds controls; the green
// pages (ShapeBox) and the white progress strip (PicBox). A press on its free
// area drags the whole window (ChildControl::Handle).
class Panel final : public ChildControl {
 public:
  using ChildControl::ChildControl;
  bool Create(HWND parent) override;

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
};
