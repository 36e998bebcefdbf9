#pragma once

#include "ui/child_control.h"

// Read-only edit box (EditBox): the platform's edit control in the row's
// colours and font. Esc closes the wizard whichever box has the focus; the
// one-line box shows its text band centred vertically, the band's surround in
// its background colour and taking no clicks.
class EditBox final : public ChildControl {
 public:
  using ChildControl::ChildControl;
  bool Create(HWND parent) override;

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT Platform(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Colours(HDC dc) const;
  bool SingleLine() const { return (row_.style & kMultiLine) == 0; }
  void CentreTextBand(RECT& inner);
  void PaintAroundTextBand();

  WNDPROC platformProc_ = nullptr;  // the edit class's own procedure
};

// For the parent of an edit box: hands WM_CTLCOLORSTATIC/WM_CTLCOLOREDIT on to
// the box, which answers with its own colours.
LRESULT EditBoxColours(WPARAM dc, LPARAM editBox);
