/*
 * Runs the picture button. Create decodes both pictures; each mouse message becomes a PicBtnEvent,
 * NextPicBtnState turns it into a new state, capture changes and perhaps a click, and Take applies
 * that outcome. Paint composes the picture chosen for the state on a black canvas off-screen and
 * copies it in one blit.
 */
#include "ui/pic_button.h"

#include "ui/jpeg_picture.h"
#include "ui/window_messages.h"

bool PicBtn::Create(HWND parent) {
  normal_ = LoadJpegResource(row_.pictures.normal);
  hover_ = LoadJpegResource(row_.pictures.hover);
  // Double clicks arrive as such: a press that follows a click too quickly is
  // not a press (pic_button_state.cpp).
  return CreateOwnWindow(parent, {"VarloPicBtn", IDC_HAND, CS_DBLCLKS}, 0, row_.name);
}

void PicBtn::Paint(HDC dc) const {
  RECT area;
  GetClientRect(hwnd_, &area);
  // The canvas matches the client size: a picture smaller than the button leaves black edges, and
  // a larger one is cut off.
  Bitmap canvas(CreateCompatibleBitmap(dc, area.right, area.bottom));
  MemoryDc compose(dc, canvas.get());
  FillRect(compose.get(), &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // No pressed picture is held, so a pressed button shows its normal picture, as does a hovered
  // button without a hover picture.
  const PicSlot slot = PictureFor(state_, static_cast<bool>(hover_), false);
  HBITMAP picture = slot == PicSlot::Hover ? hover_.get() : normal_.get();
  if (picture) {
    BITMAP info{};
    GetObjectA(picture, sizeof(info), &info);
    MemoryDc source(dc, picture);
    BitBlt(compose.get(), 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
  }
  BitBlt(dc, 0, 0, area.right, area.bottom, compose.get(), 0, 0, SRCCOPY);
}

// Over the button, and no other window lies above it at that point.
bool PicBtn::PointerOver(LPARAM lParam) const {
  // Signed shorts, since the coordinates go negative left of or above the button while it holds
  // the capture.
  POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  RECT area;
  GetClientRect(hwnd_, &area);
  if (!PtInRect(&area, point)) return false;
  ClientToScreen(hwnd_, &point);
  // A point inside the button but covered by another window counts as outside.
  return WindowFromPoint(point) == hwnd_;
}

void PicBtn::Take(const PicBtnEvent& event) {
  const PicBtnOutcome outcome = NextPicBtnState(state_, event);
  const bool changed = outcome.state != state_;
  state_ = outcome.state;
  if (outcome.capture && GetCapture() != hwnd_) SetCapture(hwnd_);
  if (outcome.releaseCapture && GetCapture() == hwnd_) ReleaseCapture();
  // RDW_UPDATENOW repaints before the click is sent, so the new state shows while the wizard
  // handles the click.
  if (changed || outcome.click) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  if (outcome.click)
    SendMessageA(GetAncestor(hwnd_, GA_ROOT), kMsgControlClick, static_cast<WPARAM>(row_.id), 0);
}

LRESULT PicBtn::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Nothing is erased because Paint covers the whole client area, which keeps repaints from
      // flickering.
      return 1;
    case WM_PAINT:
      return PaintNow([this](HDC dc) { Paint(dc); });
    case WM_MOUSEMOVE:
      Take({PicBtnEvent::MouseMove, PointerOver(lParam), (wParam & MK_LBUTTON) != 0});
      return 0;
    case WM_LBUTTONDOWN:
      Take({PicBtnEvent::LeftDown, PointerOver(lParam), true});
      return 0;
    case WM_LBUTTONDBLCLK:
      Take({PicBtnEvent::LeftDoubleClick, PointerOver(lParam), true});
      return 0;
    case WM_LBUTTONUP:
      Take({PicBtnEvent::LeftUp, PointerOver(lParam), false});
      return 0;
  }
  return ChildControl::Handle(message, wParam, lParam);
}
