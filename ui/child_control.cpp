/*
 * Supplies the window plumbing shared by the wizard's controls: class registration and window
 * creation, default message handling, the factory that picks a control type from a row's kind,
 * font choice and dragging the top-level window. CreateOwnWindow registers
 * RouteToOwner<ChildControl> as the class procedure and passes the control itself as the creation
 * parameter.
 */
#include "ui/child_control.h"

#include "ui/edit_box.h"
#include "ui/panel.h"
#include "ui/pic_button.h"
#include "ui/progress_strip.h"
#include "ui/trans_label.h"

bool ChildControl::CreateOwnWindow(HWND parent, const WindowClass& windowClass, DWORD extraStyle,
                                   const char* text) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA known{sizeof(known)};
  // A class is registered only the first time any control asks for it, and later controls of that
  // class reuse it.
  if (!GetClassInfoExA(instance, windowClass.name, &known)) {
    WNDCLASSEXA wc{sizeof(wc)};
    wc.style = windowClass.style;
    wc.lpfnWndProc = RouteToOwner<ChildControl>;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, windowClass.cursor);
    wc.lpszClassName = windowClass.name;
    RegisterClassExA(&wc);
  }
  // Unless extraStyle adds WS_VISIBLE, the window starts hidden; the row id becomes the child
  // window id.
  return CreateWindowExA(0, windowClass.name, text, WS_CHILD | WS_CLIPSIBLINGS | extraStyle, row_.left, row_.top,
                         row_.width, row_.height, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(row_.id)), instance, this) != nullptr;
}

LRESULT ChildControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN && PressMovesWindow(row_.kind)) {
    StartWindowDrag(hwnd_);
    return 0;
  }
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

std::unique_ptr<ChildControl> MakeChildControl(const ControlRow& row) {
  switch (row.kind) {
    case ControlKind::PicBtn: return std::make_unique<PicBtn>(row);
    case ControlKind::TransLabel: return std::make_unique<TransLabel>(row);
    case ControlKind::ShapeBox:
    case ControlKind::PicBox: return std::make_unique<Panel>(row);
    case ControlKind::Label: return std::make_unique<ProgressFill>(row);
    case ControlKind::EditBox: return std::make_unique<EditBox>(row);
    case ControlKind::Timer:
    case ControlKind::ZipArchive: return nullptr;
  }
  return nullptr;
}

ControlFont::ControlFont(const FontStyle& style) {
  if (style.face)
    own_.reset(CreateFontA(-style.pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, style.face));
}

HFONT ControlFont::get() const {
  return own_ ? own_.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void StartWindowDrag(HWND anyWindowOfIt) {
  HWND top = GetAncestor(anyWindowOfIt, GA_ROOT);
  ReleaseCapture();
  SendMessageA(top, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}
