#include "ui/wizard_window.h"

#include <string>

#include "ui/jpeg_picture.h"

namespace {

const char kWizardClass[] = "VarloWizard";
// Posted by RequestClose; taken before pending input and timer events.
constexpr UINT kMsgCloseRequest = WM_APP + 11;

Font MakeFont(const FontStyle& row) {
  if (!row.face) return Font();
  return Font(CreateFontA(-row.pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, row.face));
}

std::string LicenceText() {
  size_t size = 0;
  const unsigned char* bytes = ResourceBytes("LICENCE", &size);
  return bytes ? std::string(reinterpret_cast<const char*>(bytes), size) : std::string();
}

}  // namespace

POINT CentredOrigin(int screenWidth, int screenHeight, int width, int height) {
  return POINT{(screenWidth - width) / 2, (screenHeight - height) / 2};
}

bool WizardWindow::Create(WizardEvents& events) {
  events_ = &events;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  const WindowLook& row = WizardWindowLook();
  HICON icon = LoadIconA(instance, row.icon);

  WNDCLASSEXA wc{sizeof(wc)};
  wc.lpfnWndProc = Proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.hIcon = icon;
  wc.hIconSm = icon;
  wc.lpszClassName = kWizardClass;
  RegisterClassExA(&wc);
  RegisterControlClasses(instance);

  const POINT origin = CentredOrigin(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                     row.width, row.height);
  hwnd_ = CreateWindowExA(WS_EX_APPWINDOW, kWizardClass, row.title, WS_POPUP | WS_CLIPCHILDREN,
                          origin.x, origin.y, row.width, row.height, nullptr, nullptr, instance, this);
  return hwnd_ != nullptr;
}

void WizardWindow::Show() {
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
}

void WizardWindow::RequestClose() {
  if (!hwnd_ || closeMarked_) return;
  closeMarked_ = true;
  PostMessageA(hwnd_, kMsgCloseRequest, 0, 0);
}

bool WizardWindow::BuildControls() {
  const auto& layout = WindowLayout();
  for (size_t i = 0; i < layout.size(); ++i) {
    ControlRuntime& runtime = controls_[i];
    runtime.row = &layout[i];
    runtime.font = MakeFont(layout[i].font);
    if (layout[i].normalPicture) runtime.normalPicture = LoadJpegResource(layout[i].normalPicture);
    if (layout[i].hoverPicture) runtime.hoverPicture = LoadJpegResource(layout[i].hoverPicture);
  }
  // Panels come after their children in control order: make the window's own
  // children first, then the panels' children; the stacking is applied below.
  for (bool ownChildren : {true, false}) {
    for (ControlRuntime& runtime : controls_) {
      const ControlRow& row = *runtime.row;
      if (!HasPlaceOnScreen(row.kind) || row.childOfWindow != ownChildren) continue;
      HWND parent = row.childOfWindow ? hwnd_ : control(row.parent).hwnd;
      if (!parent || !CreateControlWindow(parent, runtime)) return false;
    }
  }
  // A control lies above every later sibling: push each to the bottom in turn.
  for (const ControlRuntime& runtime : controls_) {
    if (!runtime.hwnd) continue;
    SetWindowPos(runtime.hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (runtime.row->visible) ShowWindow(runtime.hwnd, SW_SHOWNA);
  }
  HWND licence = control(ControlId::编辑框1).hwnd;
  SetWindowTextA(licence, LicenceText().c_str());
  SendMessageA(licence, EM_SETSEL, 0, 0);
  return true;
}

void WizardWindow::PaintBackground(HDC dc) {
  RECT area;
  GetClientRect(hwnd_, &area);
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  if (!background_) background_ = LoadJpegResource(WizardWindowLook().backgroundPicture);
  if (!background_) return;
  BITMAP info{};
  GetObjectA(background_.get(), sizeof(info), &info);
  MemoryDc source(dc, background_.get());
  for (int y = 0; y < area.bottom; y += info.bmHeight)
    for (int x = 0; x < area.right; x += info.bmWidth)
      BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
}

LRESULT CALLBACK WizardWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<WizardWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<WizardWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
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
      return ColourEditBox(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case kMsgControlClick:
      events_->OnClick(static_cast<ControlId>(wParam));
      return 0;
    case WM_TIMER:
      events_->OnTick(static_cast<ControlId>(wParam));
      return 0;
    case kMsgCloseRequest:
      if (closeMarked_) DestroyWindow(hwnd_);
      return 0;
    case WM_DESTROY:
      for (ControlRuntime& runtime : controls_) {
        if (runtime.row && runtime.row->kind == ControlKind::Timer && runtime.period > 0)
          KillTimer(hwnd_, static_cast<UINT_PTR>(runtime.row->id));
        runtime.period = 0;
      }
      events_->OnDestroyed();
      return 0;
    case WM_NCDESTROY: {
      HWND gone = hwnd_;
      hwnd_ = nullptr;
      closeMarked_ = false;
      for (ControlRuntime& runtime : controls_) runtime.hwnd = nullptr;
      return DefWindowProcA(gone, message, wParam, lParam);
    }
  }
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}
