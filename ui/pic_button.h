#pragma once

#include "ui/child_control.h"
#include "ui/pic_button_state.h"

// Picture button (PicBtn): shows its normal or hover picture by its state,
// composed off-screen so that hover changes do not flicker, and reports a
// click to the wizard window (kMsgControlClick). Its window text is its name,
// which the pictures carry as a caption.
class PicBtn final : public ChildControl {
 public:
  using ChildControl::ChildControl;
  bool Create(HWND parent) override;

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC dc) const;
  bool PointerOver(LPARAM lParam) const;
  void Take(const PicBtnEvent& event);

  Bitmap normal_;  // decoded once, when the button is created
  Bitmap hover_;
  PicBtnState state_ = PicBtnState::Normal;
};
