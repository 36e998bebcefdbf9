/*
 * Drives the wizard window through a live UI thread and checks what a user would see and trigger.
 * The fixture creates and shows a fresh window before every test, with a RecordingEvents sink and
 * a WindowProperties accessor bound to it, and destroys it afterwards while it still has a handle.
 * Tests change controls through property writes, posted or sent messages and, for dragging, real
 * pointer input from a helper thread. They then check geometry, stacking, screen pixels, recorded
 * page pictures and the callbacks received. The test thread is the UI thread, so a change shows
 * only after it pumps messages, and each change is followed by Pump before anything is read back.
 * The page reference store is shared by the whole suite and written out after the last test only
 * when references are being recorded.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "support/build_paths.h"
#include "support/message_pump.h"
#include "support/page_check.h"
#include "ui/credit_text.h"
#include "ui/jpeg_picture.h"
#include "ui/ui_thread.h"
#include "ui/window_properties.h"
#include "ui/wizard_window.h"

namespace {

// Counts creation and destruction, and keeps clicks and ticks in arrival order, so tests can check
// both how many callbacks came and from which control.
struct RecordingEvents : WizardEvents {
  void OnCreated() override { ++created; }
  void OnClick(ControlId id) override { clicks.push_back(id); }
  void OnTick(ControlId timer) override { ticks.push_back(timer); }
  void OnDestroyed() override { ++destroyed; }
  int created = 0, destroyed = 0;
  std::vector<ControlId> clicks, ticks;
};

// Reads the colour actually on the display at a client point converted to screen coordinates, so
// it sees whatever is on top there; the window must be shown and uncovered for the reading to be
// the window's own.
COLORREF ScreenPixel(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

::testing::AssertionResult Near(COLORREF actual, int r, int g, int b, int tolerance) {
  // Each channel is compared separately: RGB(20,70,80) against (17,68,82) with tolerance 14
  // passes, the differences being 3, 2 and 2. On failure both colours are printed.
  const int dr = std::abs(GetRValue(actual) - r), dg = std::abs(GetGValue(actual) - g),
            db = std::abs(GetBValue(actual) - b);
  if (dr <= tolerance && dg <= tolerance && db <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got RGB(" << int(GetRValue(actual)) << "," << int(GetGValue(actual))
                                       << "," << int(GetBValue(actual)) << ") want RGB(" << r << "," << g << ","
                                       << b << ")";
}

class WizardWindowTest : public ::testing::Test {
 protected:
  // Started once for the whole suite, before any window is created.
  static void SetUpTestSuite() { ui_thread::Start(); }
  static void TearDownTestSuite() {
    // Runs after every test has had its pages compared, and saves only in recording mode.
    if (RecordingReferences()) pages.SaveRecorded();
  }
  void SetUp() override {
    // ASSERT here ends the test when creation fails; the 150 ms pump lets the window paint before
    // any pixel check.
    ASSERT_TRUE(window.Create(events));
    window.Show();
    Pump(150);
  }
  void TearDown() override {
    // A test that closes the window itself leaves hwnd() null, as the Esc test checks, so it is
    // not destroyed twice; the short pump lets destruction be processed before the next test
    // creates its window.
    if (window.hwnd()) DestroyWindow(window.hwnd());
    Pump(20);
  }
  HWND Of(ControlId id) { return window.ControlWindow(id); }

  RecordingEvents events;
  WizardWindow window;
  // Declared after window, so it is built from an already constructed window and destroyed before
  // it.
  WindowProperties properties{window};
  static PageReference pages;
};

// Defined out of class as a static member, from a path the build supplies.
PageReference WizardWindowTest::pages(BuildPath(PAGES_REFERENCE));

TEST_F(WizardWindowTest, BorderlessCentredAndTitled) {
  HWND hwnd = window.hwnd();
  char title[128] = {};
  GetWindowTextA(hwnd, title, sizeof(title));
  EXPECT_STREQ(title, "Varlo软件-Varlo房产中介系统");
  RECT outer;
  GetWindowRect(hwnd, &outer);
  EXPECT_EQ(outer.right - outer.left, 500);
  EXPECT_EQ(outer.bottom - outer.top, 350);
  // Centring uses integer division: on a 1920 × 1080 screen the left edge is (1920 − 500) / 2 =
  // 710 and the top (1080 − 350) / 2 = 365.
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 500) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 350) / 2);
  const LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
  // WS_EX_APPWINDOW gives the borderless window a taskbar button.
  EXPECT_NE(GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
  EXPECT_EQ(GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(events.created, 1);
}

TEST_F(WizardWindowTest, StartStateAndStacking) {
  // Seen at start: the welcome panel with its labels, Next and Close.
  for (ControlId id : {ControlId::外形框1, ControlId::透明标签3, ControlId::透明标签4, ControlId::下一步, ControlId::关闭})
    EXPECT_TRUE(properties.Visible(id)) << RowOf(id).name;
  EXPECT_FALSE(properties.Visible(ControlId::完成打开));
  EXPECT_FALSE(properties.Visible(ControlId::透明标签1));
  // Panels not yet reached are parked above the client area, their bottom edge at or above y = 0.
  for (ControlId id : {ControlId::编辑框1, ControlId::外形框2, ControlId::进度效果})
    EXPECT_LE(properties.Top(id) + properties.Height(id), 0) << RowOf(id).name;
  // Install lies hidden under Next.
  POINT centre{371 + 55, 287 + 20};
  // The point lies 55 right of and 20 below Next's corner at (371, 287); hit-testing there must
  // find Next rather than the button stacked beneath it.
  ClientToScreen(window.hwnd(), &centre);
  EXPECT_EQ(WindowFromPoint(centre), Of(ControlId::下一步));

  // GW_CHILD then GW_HWNDNEXT walk the direct children from the top of the z-order down; there
  // must be exactly these nine in this order, so adding or restacking one changes this list.
  const ControlId expected[] = {ControlId::进度效果, ControlId::完成打开, ControlId::外形框2, ControlId::下一步,
                                ControlId::外形框1, ControlId::透明标签1, ControlId::编辑框1, ControlId::关闭,
                                ControlId::安装};
  std::vector<HWND> order;
  for (HWND child = GetWindow(window.hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    order.push_back(child);
  ASSERT_EQ(order.size(), std::size(expected));
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], Of(expected[i])) << i;

  // Each picture button carries its name for automation; ids are stable.
  char name[32] = {};
  GetWindowTextA(Of(ControlId::下一步), name, sizeof(name));
  EXPECT_STREQ(name, "下一步");
  // GetDlgCtrlID returns the id given at creation, which must equal the enum value.
  EXPECT_EQ(GetDlgCtrlID(Of(ControlId::安装)), static_cast<int>(ControlId::安装));

  // The licence box holds the licence text from its first line.
  const std::string licence = properties.Text(ControlId::编辑框1);
  // rfind from position 0 can only match at the start, so this is a starts-with test.
  EXPECT_EQ(licence.rfind("用户许可协议:", 0), 0u);
  // The box must start scrolled to its first line.
  EXPECT_EQ(SendMessageA(Of(ControlId::编辑框1), EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(WizardWindowTest, PropertiesClampAndTimersTick) {
  properties.SetLeft(ControlId::外形框2, -40000);
  // Out-of-range writes are clamped rather than rejected; the reads show the clamped values.
  EXPECT_EQ(properties.Left(ControlId::外形框2), -32627);
  properties.SetWidth(ControlId::进度条效果, -5);
  EXPECT_EQ(properties.Width(ControlId::进度条效果), 0);
  properties.SetTop(ControlId::编辑框1, 96);
  EXPECT_EQ(properties.Top(ControlId::编辑框1), 96);

  // A 10 ms period over a 200 ms pump should give more than two ticks; the bound is kept loose.
  properties.SetPeriod(ControlId::时钟1, 10);
  EXPECT_EQ(properties.Period(ControlId::时钟1), 10);
  Pump(200);
  // A negative period reads back as 0 and stops the timer; the tick count is taken after the stop,
  // so the later pump must add none.
  properties.SetPeriod(ControlId::时钟1, -4);
  EXPECT_EQ(properties.Period(ControlId::时钟1), 0);
  const size_t ticks = events.ticks.size();
  EXPECT_GT(ticks, 2u);
  for (ControlId timer : events.ticks) EXPECT_EQ(timer, ControlId::时钟1);
  Pump(100);
  EXPECT_EQ(events.ticks.size(), ticks);  // stopped
}

TEST_F(WizardWindowTest, WritesFromAnotherThreadTakeEffectBeforeReturning) {
  int widthSeen = -1;
  bool visibleSeen = false;
  std::atomic<bool> done{false};
  // Each write from the worker is carried to the UI thread and returns only once it has taken
  // effect, so the reads straight after see the new values; the worker finishes only while the
  // test thread pumps, which it does for up to 200 rounds of 5 ms.
  std::thread worker([&] {
    properties.SetWidth(ControlId::进度条效果, 150);
    widthSeen = properties.Width(ControlId::进度条效果);
    properties.SetVisible(ControlId::完成打开, true);
    visibleSeen = properties.Visible(ControlId::完成打开);
    done = true;
  });
  // The UI thread serves the writes while it retrieves messages.
  for (int i = 0; i < 200 && !done; ++i) Pump(5);
  worker.join();
  EXPECT_EQ(widthSeen, 150);
  EXPECT_TRUE(visibleSeen);
}

// Reads go the way writes go: carried to the UI thread, so a read from the
// worker waits until the UI thread takes it.
TEST_F(WizardWindowTest, ReadsFromAnotherThreadAreCarriedToTheUiThread) {
  std::atomic<bool> read{false};
  int width = -1, period = -1;
  bool visible = false;
  std::thread worker([&] {  // none of these reads sends a message of its own
    width = properties.Width(ControlId::进度条效果);
    visible = properties.Visible(ControlId::下一步);
    period = properties.Period(ControlId::时钟1);
    read = true;
  });
  Sleep(300);  // the UI thread retrieves no message meanwhile
  EXPECT_FALSE(read) << "a read from another thread ran beside the UI thread";
  for (int i = 0; i < 200 && !read; ++i) Pump(5);
  worker.join();
  // These are the start-state values: the fill 250 wide, Next shown and the timer's period 0.
  EXPECT_EQ(width, 250);
  EXPECT_TRUE(visible);
  EXPECT_EQ(period, 0);
}

TEST_F(WizardWindowTest, WritesToAClosedWindowAreDropped) {
  DestroyWindow(window.hwnd());
  Pump(20);
  std::atomic<bool> returned{false};
  // With the window gone, the write must still return; returned shows the worker was not left
  // waiting.
  std::thread worker([&] {
    properties.SetWidth(ControlId::进度条效果, 20);
    returned = true;
  });
  for (int i = 0; i < 200 && !returned; ++i) Pump(5);
  worker.join();
  EXPECT_TRUE(returned);
  EXPECT_EQ(events.destroyed, 1);
}

TEST_F(WizardWindowTest, PixelsOfTheFirstPage) {
  HWND hwnd = window.hwnd();
  EXPECT_TRUE(Near(ScreenPixel(hwnd, 440, 150), 17, 68, 82, 14));   // background field
  EXPECT_TRUE(Near(ScreenPixel(hwnd, 340, 300), 128, 224, 0, 10));  // welcome panel, free area
  EXPECT_TRUE(Near(ScreenPixel(hwnd, 374, 290), 43, 125, 237, 12)); // Next, normal picture
  EXPECT_TRUE(Near(ScreenPixel(hwnd, 472, 6), 0, 78, 100, 12));     // Close

  // The fill shows the whole gradient within 20 pixels.
  properties.SetTop(ControlId::进度效果, 158);
  properties.SetWidth(ControlId::进度条效果, 20);
  Pump(50);
  // With the strip at top 158 and the fill 20 wide, x = 118 is the fill's first column and 118 +
  // 19 its last; tolerance 0 demands the gradient's exact end colours, and x = 143 lies past the
  // fill.
  EXPECT_TRUE(Near(ScreenPixel(hwnd, 118, 165), 144, 0, 255, 0));
  EXPECT_TRUE(Near(ScreenPixel(hwnd, 118 + 19, 165), 98, 0, 193, 0));
  EXPECT_TRUE(Near(ScreenPixel(hwnd, 118 + 25, 165), 255, 255, 255, 0));  // the strip's white

  // A shorter text leaves no trace of the longer one.
  properties.SetText(ControlId::透明标签4, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
  properties.SetText(ControlId::透明标签4, "W");
  Pump(50);
  // Samples every 7 pixels from x = 100 to 338 along the text's row, where only the long text
  // reached; each sample must show the panel's colour.
  for (int x = 32 + 8 + 60; x < 32 + 8 + 300; x += 7)
    EXPECT_TRUE(Near(ScreenPixel(hwnd, x, 96 + 8 + 16), 128, 224, 0, 10)) << x;
}

TEST_F(WizardWindowTest, EditBoxesTakeNoTypingPastingOrDeleting) {
  // Both boxes get the same text, so the clipboard check after the loop holds whichever box copied
  // last.
  for (ControlId id : {ControlId::编辑框1, ControlId::编辑框2}) {
    HWND box = Of(id);
    properties.SetText(id, "D:\\Varlo软件");
    SetFocus(box);
    SendMessageA(box, EM_SETSEL, 0, -1);
    SendMessageA(box, WM_COPY, 0, 0);  // selectable and copyable
    SendMessageA(box, WM_CHAR, 'x', 0);
    SendMessageA(box, WM_KEYDOWN, VK_DELETE, 0);
    SendMessageA(box, WM_CLEAR, 0, 0);
    SendMessageA(box, WM_CUT, 0, 0);
    SendMessageA(box, WM_PASTE, 0, 0);
    EXPECT_EQ(properties.Text(id), "D:\\Varlo软件") << RowOf(id).name;
  }
  // CF_TEXT must hold the copy made in the loop, and the box texts must be unchanged.
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE copied = GetClipboardData(CF_TEXT);
  ASSERT_NE(copied, nullptr);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(copied)), "D:\\Varlo软件");
  GlobalUnlock(copied);
  CloseClipboard();
}

TEST_F(WizardWindowTest, PictureButtonClicksAndEsc) {
  HWND next = Of(ControlId::下一步);
  // Hover shows the lighter picture; moving off shows the normal one again.
  PostMessageA(next, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  Pump(50);
  // (10, 10) lies inside Next, so the hover picture's colour must show.
  EXPECT_TRUE(Near(ScreenPixel(window.hwnd(), 374, 290), 0, 174, 255, 12));
  // x = 300 is past Next's right edge, so the pointer counts as gone and the normal picture
  // returns.
  PostMessageA(next, WM_MOUSEMOVE, 0, MAKELPARAM(300, 10));
  Pump(50);
  EXPECT_TRUE(Near(ScreenPixel(window.hwnd(), 374, 290), 43, 125, 237, 12));

  // A click counts only when press and release both land on the button.
  PostMessageA(next, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  PostMessageA(next, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  Pump(50);
  ASSERT_EQ(events.clicks.size(), 1u);
  EXPECT_EQ(events.clicks[0], ControlId::下一步);
  // Released off the button: no click.
  PostMessageA(next, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  PostMessageA(next, WM_LBUTTONUP, 0, MAKELPARAM(300, 10));
  Pump(50);
  EXPECT_EQ(events.clicks.size(), 1u);

  // Esc closes the window whichever control has the focus, without asking.
  SetFocus(Of(ControlId::编辑框2));
  // Destruction both fires OnDestroyed once and clears hwnd(), which TearDown relies on.
  SendMessageA(Of(ControlId::编辑框2), WM_KEYDOWN, VK_ESCAPE, 0);
  Pump(50);
  EXPECT_EQ(events.destroyed, 1);
  EXPECT_EQ(window.hwnd(), nullptr);
}

}  // namespace

namespace {

using C = ControlId;

// Each page as the page flow leaves it at rest, entered in turn from the
// welcome page; tests/ui/pages.ref holds what each one shows.
struct PageState {
  const char* page;
  void (*enter)(ControlProperties& controls);
};
// The entries are applied one after another to the same window, each starting from the state the
// previous one left, so their order matters. Leaving a page moves its panel to left −328, and
// showing the next moves that panel to top 96.
const PageState kPages[] = {
    {"welcome", [](ControlProperties&) {}},
    {"licence",
     [](ControlProperties& c) {
       c.SetLeft(C::外形框1, -328);
       c.SetTop(C::编辑框1, 96);
     }},
    {"location",
     [](ControlProperties& c) {
       c.SetLeft(C::编辑框1, -328);
       c.SetTop(C::外形框2, 96);
       c.SetText(C::编辑框2, "D:\\Varlo软件");
       c.SetText(C::透明标签11, "51200MB");
       c.SetText(C::透明标签10, "102400MB");
       c.SetVisible(C::下一步, false);
     }},
    {"installing",
     [](ControlProperties& c) {
       c.SetLeft(C::外形框2, -328);
       c.SetTop(C::进度效果, 158);
       c.SetVisible(C::安装, false);
       c.SetVisible(C::透明标签1, true);
       c.SetWidth(C::进度条效果, 100);
     }},
    {"finished",
     [](ControlProperties& c) {
       c.SetWidth(C::进度条效果, 250);
       c.SetVisible(C::完成打开, true);
     }},
};

TEST_F(WizardWindowTest, EveryPageLooksAsRecorded) {
  for (const PageState& state : kPages) {
    SCOPED_TRACE(state.page);
    // The pump lets the changes paint before the settled picture is checked against the reference
    // stored under the page's name.
    state.enter(properties);
    Pump(100);
    ExpectPageAsRecorded(pages, state.page, WindowPicture::CaptureSettled(window.hwnd()));
  }
}

TEST_F(WizardWindowTest, PicturesHaveTheSizeOfWhatShowsThem) {
  struct Picture { const char* resource; int width, height; };
  // The background covers the whole 500 × 350 window; each control's normal and hover pictures,
  // when present, must have the control's width and height.
  std::vector<Picture> pictures = {{WizardWindowLook().backgroundPicture, 500, 350}};
  for (const ControlRow& row : WindowLayout())
    for (const char* resource : {row.pictures.normal, row.pictures.hover})
      if (resource) pictures.push_back({resource, row.width, row.height});
  // Eleven pictures in all, the background included; adding one to the layout changes this count.
  EXPECT_EQ(pictures.size(), 11u);
  for (const Picture& picture : pictures) {
    size_t size = 0;
    const unsigned char* bytes = ResourceBytes(picture.resource, &size);
    ASSERT_NE(bytes, nullptr) << picture.resource;
    int width = 0, height = 0;
    EXPECT_TRUE(DecodeJpeg(bytes, size, &width, &height)) << picture.resource;
    EXPECT_EQ(width, picture.width) << picture.resource;
    EXPECT_EQ(height, picture.height) << picture.resource;
  }
}

// Each line of the credit fits the label's width in the font it is drawn
// with here; the build checks SimSun's widths on Windows (ui/credit_text.h).
TEST_F(WizardWindowTest, CreditLinesFitTheLabelOnOneLine) {
  HWND label = window.ControlWindow(C::透明标签1);
  RECT area;
  GetClientRect(label, &area);
  // The client width of 107 is the bound each line is measured against.
  ASSERT_EQ(area.right, 107);
  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)));
  SIZE line[2]{};
  const char* texts[2] = {texts::kCreditName, texts::kCreditContact};
  // Measured in the label's own font, which is selected into its DC and swapped back out
  // afterwards.
  for (int i = 0; i < 2; ++i) GetTextExtentPoint32A(dc, texts[i], static_cast<int>(strlen(texts[i])), &line[i]);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  std::printf("credit lines under this machine's fonts: %ld and %ld pixels wide, %ld high (label 107 x 40)\n",
              line[0].cx, line[1].cx, line[0].cy);
  for (int i = 0; i < 2; ++i) EXPECT_LE(line[i].cx, area.right) << texts[i];
  // The two lines stacked must also fit the label's client height.
  EXPECT_LE(line[0].cy + line[1].cy, area.bottom) << "both lines fit the label's height";
  // The label holds both lines joined by CRLF.
  EXPECT_EQ(properties.Text(C::透明标签1), std::string(texts::kCreditName) + "\r\n" + texts::kCreditContact);
}

// Presses with the real pointer (SendInput), as a person drags: down, a few
// moves, up. The pointer is the display's: ctest runs this program alone
// (RESOURCE_LOCK), and the pointer goes back where it was.
class RealPointer {
 public:
  // Remembers where the pointer was, so the destructor puts it back even when an ASSERT ends the
  // test early.
  RealPointer() { GetCursorPos(&home_); }
  ~RealPointer() { MoveTo(home_); }
  // Each returns once the pointer is there, as the system sees it.
  static POINT MoveTo(POINT p) { return Send(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p); }
  static POINT Press(POINT p) { return Send(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p); }
  static POINT Release(POINT p) { return Send(MOUSEEVENTF_LEFTUP | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p); }

 private:
  static POINT Send(DWORD flags, POINT p) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute input takes coordinates on a 0–65535 scale across the primary screen: pixel 0 maps
    // to 0 and the last pixel, width − 1, to 65535.
    input.mi.dx = MulDiv(p.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(p.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
    POINT at{};
    // Polls every 10 ms for up to 2 s until the system cursor is within one pixel, then waits 30
    // ms more; the position actually reached is returned, and the drag test measures against it.
    for (int waited = 0; waited < 2000; waited += 10) {  // a busy machine takes its time
      GetCursorPos(&at);
      if (std::abs(at.x - p.x) <= 1 && std::abs(at.y - p.y) <= 1) break;
      Sleep(10);
    }
    Sleep(30);
    return at;
  }
  POINT home_{};
};

TEST_F(WizardWindowTest, DraggingMovesTheWindowOnlyFromItsFreeAreas) {
  struct Case {
    const char* what;
    void (*enter)(ControlProperties& controls);  // nullptr: as the previous case left it
    POINT press;                                 // client coordinates
    bool moves;
  };
  // The cases run in order on one window; a case with enter set first moves to another page, and
  // the others press on what the previous case left showing.
  const Case cases[] = {
      {"background", nullptr, {440, 150}, true},
      {"welcome panel, free area", nullptr, {340, 310}, true},
      {"welcome text", nullptr, {32 + 15 + 20, 96 + 56 + 6}, false},
      {"welcome heading", nullptr, {32 + 8 + 40, 96 + 8 + 14}, false},
      {"Next", nullptr, {371 + 20, 287 + 20}, false},
      {"Close", nullptr, {470 + 12, 4 + 12}, false},
      {"progress strip", [](ControlProperties& c) {
         c.SetTop(C::进度效果, 158);
         c.SetWidth(C::进度条效果, 100);
       }, {117 + 200, 158 + 10}, true},
      {"progress fill", nullptr, {117 + 1 + 50, 158 + 10}, true},
      {"licence box", [](ControlProperties& c) {
         c.SetTop(C::进度效果, -22);
         c.SetLeft(C::外形框1, -328);
         c.SetTop(C::编辑框1, 96);
       }, {32 + 100, 96 + 100}, false},
      {"location panel, free area", [](ControlProperties& c) {
         c.SetLeft(C::编辑框1, -328);
         c.SetTop(C::外形框2, 96);
       }, {32 + 300, 96 + 210}, true},
      {"path box", nullptr, {32 + 8 + 100, 96 + 96 + 12}, false},
      {"Browse", nullptr, {32 + 256 + 25, 96 + 97 + 11}, false},
  };
  RealPointer pointer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.enter) c.enter(properties);
    Pump(50);
    RECT before;
    GetWindowRect(window.hwnd(), &before);
    POINT from = c.press;
    ClientToScreen(window.hwnd(), &from);
    // Each drag ends 30 pixels left of and 25 below the press.
    const POINT to{from.x - 30, from.y + 25};
    POINT pressedAt{}, releasedAt{};
    std::atomic<bool> done{false};
    // The pointer is driven from a second thread because the test thread must keep pumping for the
    // window to follow the drag.
    std::thread person([&] {
      RealPointer::MoveTo(from);
      pressedAt = RealPointer::Press(from);
      for (int step = 1; step <= 5; ++step)
        releasedAt = RealPointer::MoveTo({from.x + (to.x - from.x) * step / 5, from.y + (to.y - from.y) * step / 5});
      RealPointer::Release(to);
      done = true;
    });
    // Pumps for up to 5 s, stopping as soon as the pointer has been released.
    PumpUntil(5000, [&] { return done.load(); });
    person.join();
    Pump(100);
    RECT after;
    GetWindowRect(window.hwnd(), &after);
    const POINT moved{after.left - before.left, after.top - before.top};
    // The window's move is compared with the pointer's actual travel from press to last move, as
    // GetCursorPos reported it, not with the requested offset.
    const POINT dragged{releasedAt.x - pressedAt.x, releasedAt.y - pressedAt.y};
    // Without any travel, a case expecting no move would pass without testing anything.
    ASSERT_NE(dragged.x, 0) << "the pointer did not move";
    EXPECT_EQ(moved.x, c.moves ? dragged.x : 0);
    EXPECT_EQ(moved.y, c.moves ? dragged.y : 0);
  }
  // No drag may produce a click, including those that start on Next or Close, since each ends off
  // the control it began on.
  EXPECT_TRUE(events.clicks.empty()) << "a drag off a button is no click";
}

}  // namespace
