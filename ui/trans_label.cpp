/*
 * Draws a label that looks transparent. On each paint the parent first erases into the label's DC,
 * shifted so that the parent's background lines up; then the window text is drawn on top with no
 * background, in the row's font and colour. The label skips its own erasure. A text change forces
 * an immediate repaint, so the parent's background covers the old text.
 */
#include "ui/trans_label.h"

#include <vector>

namespace {
// Paints into `dc` (the child's) whatever its parent draws beneath it.
void PaintParentBeneath(HWND child, HDC dc) {
  HWND parent = GetParent(child);
  POINT origin{0, 0};
  // This gives the child's top-left corner in parent coordinates. Offsetting the DC origin by it
  // makes the parent's erase code, which draws in its own coordinates, land beneath the label.
  MapWindowPoints(child, parent, &origin, 1);
  POINT old;
  OffsetWindowOrgEx(dc, origin.x, origin.y, &old);
  SendMessageA(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  // The origin is restored so that the text is drawn in the label's own coordinates.
  SetWindowOrgEx(dc, old.x, old.y, nullptr);
}
}  // namespace

bool TransLabel::Create(HWND parent) {
  if (!CreateOwnWindow(parent, {"VarloTransLabel", IDC_ARROW, 0}, 0, row_.text ? row_.text : "")) return false;
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  return true;
}

void TransLabel::Paint(HDC dc) const {
  PaintParentBeneath(hwnd_, dc);
  std::vector<char> text(static_cast<size_t>(GetWindowTextLengthA(hwnd_)) + 1);
  const int length = GetWindowTextA(hwnd_, text.data(), static_cast<int>(text.size()));
  RECT area;
  GetClientRect(hwnd_, &area);
  HGDIOBJ oldFont = SelectObject(dc, font_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, row_.textColour);
  // DT_VCENTER takes effect only together with DT_SINGLELINE, so only the unwrapped layout is
  // centred vertically.
  const UINT layout = (row_.style & kWordWrap) ? (DT_WORDBREAK | DT_EDITCONTROL) : (DT_SINGLELINE | DT_VCENTER);
  DrawTextA(dc, text.data(), length, &area, DT_LEFT | DT_NOPREFIX | layout);
  SelectObject(dc, oldFont);
}

LRESULT TransLabel::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Paint draws the parent's background itself, so erasing here would only draw it a second
      // time.
      return 1;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_.get());
    case WM_SETTEXT: {
      // Repaint the area beneath first, so a longer old text leaves no trace.
      const LRESULT result = ChildControl::Handle(message, wParam, lParam);
      RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      return result;
    }
    case WM_PAINT:
      return PaintNow([this](HDC dc) { Paint(dc); });
  }
  return ChildControl::Handle(message, wParam, lParam);
}
