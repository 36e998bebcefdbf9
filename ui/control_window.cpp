/*
 * Creates and runs the wizard's control windows with one procedure per class.
 * RegisterControlClasses registers three custom classes, and registration must come before any
 * creation. CreateControlWindow makes a child window for a ControlRuntime and stores the runtime's
 * address in GWLP_USERDATA, and each procedure reads it back through RuntimeOf. Edit boxes are
 * system EDIT windows with EditBoxProc put in place of their procedure. The runtime is attached
 * only after CreateWindowExA returns, so messages during creation find none, hence the null
 * checks.
 */
#include "ui/control_window.h"

#include "ui/gradient.h"

namespace {

const char kPicBtnClass[] = "VarloPicBtn";
const char kTransLabelClass[] = "VarloTransLabel";
const char kPanelClass[] = "VarloPanel";  // ShapeBox, PicBox and the gradient Label

ControlRuntime* RuntimeOf(HWND hwnd) {
  return reinterpret_cast<ControlRuntime*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK TransLabelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PicBtnProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK EditBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The edit class's own procedure; subclassing by hand keeps comctl32 out.
WNDPROC g_editProc = nullptr;

}  // namespace

HFONT FontOf(const ControlRuntime& control) {
  return control.font ? control.font.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void RegisterControlClasses(HINSTANCE instance) {
  struct ClassRow { const char* name; WNDPROC proc; LPCSTR cursor; UINT style; };
  // CS_DBLCLKS lets picture buttons receive WM_LBUTTONDBLCLK, which PicBtnProc feeds to the state
  // machine as its own event.
  const ClassRow rows[] = {
      {kPicBtnClass, PicBtnProc, IDC_HAND, CS_DBLCLKS},
      {kTransLabelClass, TransLabelProc, IDC_ARROW, 0},
      // The gradient spans the current width: a resize repaints it whole.
      {kPanelClass, PanelProc, IDC_ARROW, CS_HREDRAW | CS_VREDRAW},
  };
  for (const ClassRow& entry : rows) {
    WNDCLASSEXA wc{sizeof(wc)};
    wc.style = entry.style;
    wc.lpfnWndProc = entry.proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, entry.cursor);
    wc.lpszClassName = entry.name;
    RegisterClassExA(&wc);
  }
}

HWND CreateControlWindow(HWND parent, ControlRuntime& control) {
  const ControlRow& row = *control.row;
  const char* className = nullptr;
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  DWORD exStyle = 0;
  const char* text = row.text ? row.text : "";
  switch (row.kind) {
    case ControlKind::PicBtn:
      className = kPicBtnClass;
      text = row.name;  // the pictures carry the caption; automation reads the name
      break;
    case ControlKind::TransLabel:
      className = kTransLabelClass;
      break;
    case ControlKind::ShapeBox:
    case ControlKind::PicBox:
    case ControlKind::Label:
      className = kPanelClass;
      // WS_CLIPCHILDREN keeps the panel's fill from painting over controls that sit on it.
      style |= WS_CLIPCHILDREN;
      break;
    case ControlKind::EditBox:
      className = "EDIT";
      style |= ES_READONLY | ES_LEFT;
      if (row.style & kMultiLine) style |= ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
      else style |= ES_AUTOHSCROLL;
      if (row.style & kPlainBorder) style |= WS_BORDER;
      if (row.style & kStaticEdge) exStyle |= WS_EX_STATICEDGE;
      break;
    case ControlKind::Timer:
    case ControlKind::ZipArchive:
      return nullptr;
  }
  // Created with no creation parameter and no WS_VISIBLE; the runtime is linked only after the
  // call returns.
  HWND hwnd = CreateWindowExA(exStyle, className, text, style, row.left, row.top, row.width,
                              row.height, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)),
                              GetModuleHandleA(nullptr), nullptr);
  if (!hwnd) return nullptr;
  control.hwnd = hwnd;
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control)), FALSE);
  if (row.kind == ControlKind::EditBox) {
    // Messages of creation, WM_NCCALCSIZE among them, went to the plain EDIT procedure, which is
    // why the frame change below is requested after subclassing.
    g_editProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditBoxProc)));
    // Let the subclass recompute the text band now that the font is known.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SendMessageA(hwnd, EM_SETSEL, 0, 0);
  }
  return hwnd;
}

// Paints the parent's background into a child's DC: the DC origin moves by the child's position in
// the parent. Example: a child at (40, 20) gets origin (40, 20), so the parent's pixel (40, 20)
// lands at the child's (0, 0). The old origin is restored afterwards.
void PaintParentBeneath(HWND child, HDC dc) {
  HWND parent = GetParent(child);
  POINT origin{0, 0};
  MapWindowPoints(child, parent, &origin, 1);
  POINT old;
  OffsetWindowOrgEx(dc, origin.x, origin.y, &old);
  SendMessageA(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  SetWindowOrgEx(dc, old.x, old.y, nullptr);
}

// Answers WM_CTLCOLOREDIT or WM_CTLCOLORSTATIC by setting the row's colours on the DC and
// returning the DC brush tinted with the background; a box without a runtime gets the system
// window brush.
LRESULT ColourEditBox(HDC dc, HWND edit) {
  const ControlRuntime* control = RuntimeOf(edit);
  if (!control || !control->row) return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  SetTextColor(dc, control->row->textColour);
  SetBkColor(dc, control->row->backColour);
  SetDCBrushColor(dc, control->row->backColour);
  return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

void StartWindowDrag(HWND anyWindowOfIt) {
  HWND top = GetAncestor(anyWindowOfIt, GA_ROOT);
  ReleaseCapture();
  SendMessageA(top, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

namespace {

// Transparent label: what lies beneath, then the text with no background.
LRESULT CALLBACK TransLabelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ControlRuntime* control = RuntimeOf(hwnd);
  switch (message) {
    case WM_ERASEBKGND:
      // The background is drawn in WM_PAINT instead, so skipping the erase avoids painting twice.
      return 1;
    case WM_SETTEXT: {
      // Repaint the area beneath first, so a longer old text leaves no trace.
      LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
      RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      return result;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      PaintParentBeneath(hwnd, dc);
      if (control) {
        char text[1024];
        // The buffer holds 1023 characters, and longer text is drawn cut off.
        const int length = GetWindowTextA(hwnd, text, sizeof(text));
        RECT area;
        GetClientRect(hwnd, &area);
        HGDIOBJ oldFont = SelectObject(dc, FontOf(*control));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, control->row->textColour);
        // Word-wrapped rows break at words; other rows draw one line centred vertically, and
        // DT_NOPREFIX draws '&' as it is.
        const UINT layout = (control->row->style & kWordWrap)
                                ? (DT_WORDBREAK | DT_EDITCONTROL)
                                : (DT_SINGLELINE | DT_VCENTER);
        DrawTextA(dc, text, length, &area, DT_LEFT | DT_NOPREFIX | layout);
        SelectObject(dc, oldFont);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Fills one one-pixel column per x with the colour GradientColumnColour gives for it; a zero width
// draws nothing.
void PaintGradient(HDC dc, const RECT& area) {
  const int width = area.right - area.left;
  for (int x = 0; x < width; ++x) {
    SetDCBrushColor(dc, GradientColumnColour(x, width, kFillStart, kFillEnd));
    RECT column{area.left + x, area.top, area.left + x + 1, area.bottom};
    FillRect(dc, &column, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }
}

// Panels, the progress strip and its fill: plain painted rectangles that
// drag the window when pressed.
LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ControlRuntime* control = RuntimeOf(hwnd);
  switch (message) {
    // Panels draw all their content here and have no WM_PAINT case; this also paints beneath a
    // transparent label whose parent is a panel, through PaintParentBeneath.
    case WM_ERASEBKGND: {
      if (!control) return 1;
      HDC dc = reinterpret_cast<HDC>(wParam);
      RECT area;
      GetClientRect(hwnd, &area);
      if (control->row->kind == ControlKind::Label) {
        PaintGradient(dc, area);
      } else {
        SetDCBrushColor(dc, control->row->backColour);
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
      }
      return 1;
    }
    // A press anywhere on a panel starts moving the whole top-level window.
    case WM_LBUTTONDOWN:
      StartWindowDrag(hwnd);
      return 0;
    // Edit boxes placed on a panel ask their parent, the panel, for their colours.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      return ColourEditBox(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_COMMAND:
    case kMsgControlClick:
      // Clicks of buttons on a panel go to the wizard window.
      return SendMessageA(GetAncestor(hwnd, GA_ROOT), message, wParam, lParam);
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// True only inside the client area where no other window, such as an overlapping sibling, covers
// the point; signed shorts keep captured coordinates like -5 to the left negative, hence outside.
bool PointerOver(HWND hwnd, LPARAM lParam) {
  POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  RECT area;
  GetClientRect(hwnd, &area);
  if (!PtInRect(&area, point)) return false;
  ClientToScreen(hwnd, &point);
  return WindowFromPoint(point) == hwnd;
}

void PaintPicture(HWND hwnd, HDC dc, const ControlRuntime& control) {
  RECT area;
  GetClientRect(hwnd, &area);
  const int width = area.right, height = area.bottom;
  // Composed off-screen and copied in one step, so hover changes do not flicker.
  Bitmap canvas(CreateCompatibleBitmap(dc, width, height));
  MemoryDc compose(dc, canvas.get());
  // Black shows wherever the picture is smaller than the button, because the picture is copied at
  // its own size and not stretched.
  FillRect(compose.get(), &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  const PicSlot slot = PictureFor(control.state, static_cast<bool>(control.hoverPicture), false);
  // The hover picture is used only when PictureFor chooses the hover slot; every other slot shows
  // the normal picture.
  HBITMAP picture = slot == PicSlot::Hover ? control.hoverPicture.get() : control.normalPicture.get();
  if (picture) {
    BITMAP info{};
    GetObjectA(picture, sizeof(info), &info);
    MemoryDc source(dc, picture);
    BitBlt(compose.get(), 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
  }
  BitBlt(dc, 0, 0, width, height, compose.get(), 0, 0, SRCCOPY);
}

LRESULT CALLBACK PicBtnProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ControlRuntime* control = RuntimeOf(hwnd);
  PicBtnEvent event{};
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (control) PaintPicture(hwnd, dc, *control);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_MOUSEMOVE:
      // Each left-button mouse message becomes one state-machine event, carrying whether the
      // pointer is over the button and whether the button is held.
      event = {PicBtnEvent::MouseMove, PointerOver(hwnd, lParam), (wParam & MK_LBUTTON) != 0};
      break;
    case WM_LBUTTONDOWN:
      event = {PicBtnEvent::LeftDown, PointerOver(hwnd, lParam), true};
      break;
    case WM_LBUTTONDBLCLK:
      event = {PicBtnEvent::LeftDoubleClick, PointerOver(hwnd, lParam), true};
      break;
    case WM_LBUTTONUP:
      event = {PicBtnEvent::LeftUp, PointerOver(hwnd, lParam), false};
      break;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  if (!control) return 0;
  const PicBtnOutcome outcome = NextPicBtnState(control->state, event);
  const bool changed = outcome.state != control->state;
  control->state = outcome.state;
  if (outcome.capture && GetCapture() != hwnd) SetCapture(hwnd);
  if (outcome.releaseCapture && GetCapture() == hwnd) ReleaseCapture();
  // Repainted before the click is sent, so the button already shows its new state while the
  // top-level window handles the click synchronously.
  if (changed || outcome.click) RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  if (outcome.click)
    SendMessageA(GetAncestor(hwnd, GA_ROOT), kMsgControlClick, static_cast<WPARAM>(control->row->id), 0);
  return 0;
}

// Read-only edit boxes: Esc closes the wizard whichever box has the focus;
// the one-line box centres its text band vertically.
int TextBandHeight(HWND hwnd) {
  // Measures the height of one text line as the extent of "W" in the font the box holds.
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32A(dc, "W", 1, &size);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return size.cy;
}

LRESULT EditDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(g_editProc, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK EditBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Read from the style on every message, since the same procedure serves one-line and multi-line
  // boxes.
  const bool singleLine = (GetWindowLongPtrA(hwnd, GWL_STYLE) & ES_MULTILINE) == 0;
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        // Posted rather than sent, so the edit box finishes handling the key before the top-level
        // window starts closing.
        PostMessageA(GetAncestor(hwnd, GA_ROOT), WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    case WM_NCCALCSIZE:
      // With wParam TRUE the default result is kept and only the client rectangle narrows to one
      // centred text band; 30 pixels and a 16-pixel band leave 14, so the top moves down 7, and
      // with no spare room nothing changes.
      if (singleLine && wParam) {
        LRESULT result = EditDefault(hwnd, message, wParam, lParam);
        RECT& inner = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0];
        const int band = TextBandHeight(hwnd);
        const int spare = (inner.bottom - inner.top) - band;
        if (spare > 0) {
          inner.top += spare / 2;
          inner.bottom = inner.top + band;
        }
        return result;
      }
      break;
    case WM_NCPAINT:
      if (singleLine) {
        EditDefault(hwnd, message, wParam, lParam);
        // The bands above and below the text take the box's background colour.
        HDC dc = GetWindowDC(hwnd);
        RECT window, client;
        GetWindowRect(hwnd, &window);
        GetClientRect(hwnd, &client);
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        // A static edge is left out of the fill so its default painting stays visible; all
        // coordinates here are relative to the window's top-left corner.
        const int edge = (GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_STATICEDGE) ? GetSystemMetrics(SM_CXBORDER) : 0;
        const int left = edge, right = (window.right - window.left) - edge;
        const int clientTop = origin.y - window.top, clientBottom = clientTop + client.bottom;
        const ControlRuntime* control = RuntimeOf(hwnd);
        SetDCBrushColor(dc, control ? control->row->backColour : GetSysColor(COLOR_WINDOW));
        HBRUSH brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
        RECT above{left, edge, right, clientTop};
        RECT below{left, clientBottom, right, (window.bottom - window.top) - edge};
        FillRect(dc, &above, brush);
        FillRect(dc, &below, brush);
        ReleaseDC(hwnd, dc);
        return 0;
      }
      break;
    case WM_NCHITTEST:
      if (singleLine) {
        LRESULT hit = EditDefault(hwnd, message, wParam, lParam);
        // Only the text band answers as client; the filled bands report HTNOWHERE instead of any
        // border part.
        return hit == HTCLIENT ? hit : HTNOWHERE;
      }
      break;
  }
  return EditDefault(hwnd, message, wParam, lParam);
}

}  // namespace
