/*
 * Creates the wizard's borderless popup window, centred on the screen. WM_CREATE builds every
 * child control from the layout table and then reports OnCreated. Clicks, timer ticks and
 * destruction are reported to the WizardEvents passed to Create. Closing goes through
 * RequestClose, which marks the window and posts a private message that destroys it; WM_DESTROY
 * stops all timers before OnDestroyed.
 */
#include "ui/wizard_window.h"

#include <string>

#include "ui/edit_box.h"
#include "ui/jpeg_picture.h"
#include "ui/window_messages.h"

namespace {

const char kWizardClass[] = "VarloWizard";

std::string LicenceText() {
  size_t size = 0;
  const unsigned char* bytes = ResourceBytes("LICENCE", &size);
  // A missing licence resource gives an empty text. The bytes are copied by the resource's size,
  // not up to a terminator.
  return bytes ? std::string(reinterpret_cast<const char*>(bytes), size) : std::string();
}

}  // namespace

POINT CentredOrigin(int screenWidth, int screenHeight, int width, int height) {
  // E.g. a 1920×1080 screen gives (710, 365) for the 500×350 window; a window larger than the
  // screen gets a negative origin.
  return POINT{(screenWidth - width) / 2, (screenHeight - height) / 2};
}

bool WizardWindow::Create(WizardEvents& events) {
  // This must be set before CreateWindowExA, because WM_CREATE, which arrives during that call,
  // already uses events_.
  events_ = &events;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  const WindowLook& look = WizardWindowLook();
  HICON icon = LoadIconA(instance, look.icon);

  WNDCLASSEXA wc{sizeof(wc)};
  wc.lpfnWndProc = RouteToOwner<WizardWindow>;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.hIcon = icon;
  wc.hIconSm = icon;
  wc.lpszClassName = kWizardClass;
  RegisterClassExA(&wc);

  const POINT origin = CentredOrigin(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                     look.width, look.height);
  return CreateWindowExA(WS_EX_APPWINDOW, kWizardClass, look.title, WS_POPUP | WS_CLIPCHILDREN, origin.x,
                         origin.y, look.width, look.height, nullptr, nullptr, instance, this) != nullptr;
}

void WizardWindow::Show() {
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
}

void WizardWindow::RequestClose() {
  // A second request while one is pending posts nothing.
  if (!hwnd_ || closeMarked_) return;
  closeMarked_ = true;
  PostMessageA(hwnd_, kMsgCloseRequest, 0, 0);
}

HWND WizardWindow::ControlWindow(ControlId id) const {
  const auto& control = controls_[ControlIndex(id)];
  return control ? control->hwnd() : nullptr;
}

void WizardWindow::SetPeriod(ControlId timer, int period) {
  if (hwnd_) timers_.SetPeriod(hwnd_, timer, period);
}

bool WizardWindow::BuildControls() {
  // Every row gets its object first, so that the creation loop can find a panel's window by id.
  for (const ControlRow& row : WindowLayout()) controls_[ControlIndex(row.id)] = MakeChildControl(row);
  // Panels come after their children in control order: make the window's own
  // children first, then the panels' children; the stacking is applied below.
  for (bool onWindow : {true, false}) {
    for (const auto& control : controls_) {
      if (!control || (control->row().parent == kWindow) != onWindow) continue;
      HWND parent = onWindow ? hwnd_ : ControlWindow(*control->row().parent);
      // One failure fails the whole build; WM_CREATE then returns -1, which makes CreateWindowExA
      // fail.
      if (!parent || !control->Create(parent)) return false;
    }
  }
  // A control lies above every later sibling: push each to the bottom in turn.
  for (const auto& control : controls_) {
    if (!control) continue;
    SetWindowPos(control->hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (control->row().visible) ShowWindow(control->hwnd(), SW_SHOWNA);
  }
  HWND licence = ControlWindow(ControlId::编辑框1);
  SetWindowTextA(licence, LicenceText().c_str());
  // Places the caret at the start of the licence text with nothing selected.
  SendMessageA(licence, EM_SETSEL, 0, 0);
  return true;
}

void WizardWindow::PaintBackground(HDC dc) {
  RECT area;
  GetClientRect(hwnd_, &area);
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  // Decoded on the first paint and kept for every later one.
  if (!background_) background_ = LoadJpegResource(WizardWindowLook().backgroundPicture);
  if (!background_) return;
  BITMAP info{};
  GetObjectA(background_.get(), sizeof(info), &info);
  MemoryDc source(dc, background_.get());
  // Tiles from the top-left corner. E.g. a 200×150 picture on the 500×350 window is drawn 3×3
  // times, with the last row and column clipped.
  for (int y = 0; y < area.bottom; y += info.bmHeight)
    for (int x = 0; x < area.right; x += info.bmWidth)
      BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
}

void WizardWindow::Detach() {
  // Clearing the mark together with the handle lets RequestClose work again for a window created
  // later on this object.
  hwnd_ = nullptr;
  closeMarked_ = false;
}

LRESULT WizardWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      if (!BuildControls()) return -1;
      events_->OnCreated();
      return 0;
    case WM_ERASEBKGND:
      PaintBackground(reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_LBUTTONDOWN:
      StartWindowDrag(hwnd_);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        SendMessageA(hwnd_, WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      return EditBoxColours(wParam, lParam);
    case kMsgControlClick:
      events_->OnClick(static_cast<ControlId>(wParam));
      return 0;
    case WM_TIMER:
      events_->OnTick(static_cast<ControlId>(wParam));
      return 0;
    case kMsgCloseRequest:
      // Destroys the window only while RequestClose's mark is set; a kMsgCloseRequest without it
      // is ignored.
      if (closeMarked_) DestroyWindow(hwnd_);
      return 0;
    case WM_DESTROY:
      // Timers are stopped while hwnd_ is still valid, before the events are told.
      timers_.StopAll(hwnd_);
      events_->OnDestroyed();
      return 0;
  }
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}
