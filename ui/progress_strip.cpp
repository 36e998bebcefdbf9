/*
 * Paints the progress fill as a horizontal gradient from kFillStart to kFillEnd. Each column is
 * one pixel wide and gets its colour from GradientColumnColour. All painting happens during
 * background erasure; every other message goes to ChildControl::Handle.
 */
#include "ui/progress_strip.h"

#include "ui/gradient.h"

namespace {
void PaintGradient(HDC dc, const RECT& area) {
  const int width = area.right - area.left;
  for (int x = 0; x < width; ++x) {
    // Recolouring the stock DC_BRUSH for each column lets every FillRect use that one brush, with
    // no brush created or freed.
    SetDCBrushColor(dc, GradientColumnColour(x, width, kFillStart, kFillEnd));
    RECT column{area.left + x, area.top, area.left + x + 1, area.bottom};
    FillRect(dc, &column, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }
}
}  // namespace

bool ProgressFill::Create(HWND parent) {
  // The gradient spans the current width: a resize repaints it whole.
  return CreateOwnWindow(parent, {"VarloProgressFill", IDC_ARROW, CS_HREDRAW | CS_VREDRAW}, 0, "");
}

LRESULT ProgressFill::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT area;
      GetClientRect(hwnd_, &area);
      PaintGradient(reinterpret_cast<HDC>(wParam), area);
      return 1;
    }
  }
  return ChildControl::Handle(message, wParam, lParam);
}
