/*
 * Creates the panel in its own window class and fills its background with the row's colour through
 * the DC brush. Colour requests from edit boxes inside it are passed on to those boxes.
 */
#include "ui/panel.h"

#include "ui/edit_box.h"

bool Panel::Create(HWND parent) {
  return CreateOwnWindow(parent, {"VarloPanel", IDC_ARROW, 0}, WS_CLIPCHILDREN, "");
}

LRESULT Panel::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT area;
      GetClientRect(hwnd_, &area);
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetDCBrushColor(dc, row_.backColour);
      FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
      // Nonzero tells the platform the background is already erased.
      return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      return EditBoxColours(wParam, lParam);
  }
  return ChildControl::Handle(message, wParam, lParam);
}
