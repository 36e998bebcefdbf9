/*
 * Builds the read-only edit box on the platform's EDIT class and sends its messages through Handle
 * first, then to the class's own procedure, which Create saves when it attaches the object. The
 * parent passes its colour requests on through EditBoxColours as kMsgEditBoxColours, so each box
 * answers with its own row colours. For a one-line box, WM_NCCALCSIZE shrinks the client area to a
 * centred text band, WM_NCPAINT fills the strips above and below it, and WM_NCHITTEST turns
 * presses there into HTNOWHERE.
 */
#include "ui/edit_box.h"

#include "ui/window_messages.h"

LRESULT EditBoxColours(WPARAM dc, LPARAM editBox) {
  // The colour message carries the DC in wParam and the box in lParam; the box answers through
  // Colours with its brush.
  return SendMessageA(reinterpret_cast<HWND>(editBox), kMsgEditBoxColours, dc, 0);
}

bool EditBox::Create(HWND parent) {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | ES_READONLY | ES_LEFT;
  // A one-line box scrolls sideways, while a multi-line box wraps its text and scrolls vertically
  // with a scroll bar.
  style |= SingleLine() ? ES_AUTOHSCROLL : (ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL);
  if (row_.style & kPlainBorder) style |= WS_BORDER;
  const DWORD exStyle = (row_.style & kStaticEdge) ? WS_EX_STATICEDGE : 0;
  HWND hwnd = CreateWindowExA(exStyle, "EDIT", row_.text ? row_.text : "", style, row_.left, row_.top, row_.width,
                              row_.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(row_.id)),
                              GetModuleHandleA(nullptr), nullptr);
  if (!hwnd) return false;
  // Subclassed by hand: comctl32's subclassing would be one more DLL.
  platformProc_ = AttachToOwner<ChildControl>(hwnd, this);
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  // Let the text band be computed now that the font is known.
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // Puts the caret at the start with nothing selected.
  SendMessageA(hwnd_, EM_SETSEL, 0, 0);
  return true;
}

LRESULT EditBox::Platform(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(platformProc_, hwnd_, message, wParam, lParam);
}

LRESULT EditBox::Colours(HDC dc) const {
  SetTextColor(dc, row_.textColour);
  SetBkColor(dc, row_.backColour);
  SetDCBrushColor(dc, row_.backColour);
  // DC_BRUSH takes the colour set just above, so no brush is created and none has to be deleted.
  return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

// The band for the text is as high as "W" in the box's font, placed
// (inner height - band) / 2 below the top of the inner area.
void EditBox::CentreTextBand(RECT& inner) {
  HDC dc = GetDC(hwnd_);
  HGDIOBJ old = SelectObject(dc, font_.get());
  SIZE letter{};
  GetTextExtentPoint32A(dc, "W", 1, &letter);
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  // Example: an inner height of 20 and a letter 12 high leave 8 spare, so the band starts 4 below
  // the inner top and is 12 high; with no spare the area stays whole.
  const int spare = (inner.bottom - inner.top) - letter.cy;
  if (spare <= 0) return;
  inner.top += spare / 2;
  inner.bottom = inner.top + letter.cy;
}

void EditBox::PaintAroundTextBand() {
  HDC dc = GetWindowDC(hwnd_);
  RECT window, client;
  GetWindowRect(hwnd_, &window);
  GetClientRect(hwnd_, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd_, &origin);
  // Inset by the border metric so the static edge drawn by the platform is not painted over.
  const int edge = (row_.style & kStaticEdge) ? GetSystemMetrics(SM_CXBORDER) : 0;
  const int right = (window.right - window.left) - edge;
  const int clientTop = origin.y - window.top, clientBottom = clientTop + client.bottom;
  SetDCBrushColor(dc, row_.backColour);
  HBRUSH brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
  RECT above{edge, edge, right, clientTop};
  RECT below{edge, clientBottom, right, (window.bottom - window.top) - edge};
  FillRect(dc, &above, brush);
  FillRect(dc, &below, brush);
  ReleaseDC(hwnd_, dc);
}

LRESULT EditBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        // Esc closes the top-level window, not the box's parent.
        PostMessageA(GetAncestor(hwnd_, GA_ROOT), WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    case kMsgEditBoxColours:
      return Colours(reinterpret_cast<HDC>(wParam));
    case WM_NCCALCSIZE:
      // A nonzero wParam means rgrc[0] is the client area being computed; the platform computes it
      // first, and the band is cut from its result.
      if (SingleLine() && wParam) {
        const LRESULT result = Platform(message, wParam, lParam);
        CentreTextBand(reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]);
        return result;
      }
      break;
    case WM_NCPAINT:
      if (SingleLine()) {
        Platform(message, wParam, lParam);
        PaintAroundTextBand();
        return 0;
      }
      break;
    case WM_NCHITTEST:
      if (SingleLine()) {
        const LRESULT hit = Platform(message, wParam, lParam);
        // Any non-client hit, the border included, becomes HTNOWHERE, so the strips take no
        // clicks.
        return hit == HTCLIENT ? hit : HTNOWHERE;
      }
      break;
  }
  return Platform(message, wParam, lParam);
}
