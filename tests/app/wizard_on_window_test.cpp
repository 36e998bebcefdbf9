#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/page_flow.h"
#include "app/program_events.h"
#include "install/install_worker.h"
#include "page_flow_harness.h"
#include "support/message_pump.h"
#include "ui/ui_thread.h"
#include "ui/user_texts.h"
#include "ui/window_properties.h"
#include "ui/wizard_window.h"

// The page flow and the worker on the real window, watched where they meet
// the platform: the timer calls and MessageBoxA, through recorders that
// forward to the real calls, and the message boxes as they appear on screen.

namespace {

using C = ControlId;

struct TimerCall {
  bool set;  // SetTimer, else KillTimer
  UINT_PTR id;
  UINT period;
  bool operator==(const TimerCall& other) const {
    return set == other.set && id == other.id && period == other.period;
  }
  friend std::ostream& operator<<(std::ostream& out, const TimerCall& call) {
    return out << (call.set ? "SetTimer(" : "KillTimer(") << call.id << (call.set ? ", " + std::to_string(call.period) : "")
               << ")";
  }
};

struct BoxCall {
  DWORD thread;
  HWND owner;
  std::string text, caption;
  UINT flags;
};

// What reached the platform; filled by the C callbacks below.
std::mutex g_lock;
std::vector<TimerCall> g_timerCalls;
std::vector<BoxCall> g_boxCalls;

UINT_PTR WINAPI RecordSetTimer(HWND owner, UINT_PTR id, UINT period, TIMERPROC proc) {
  {
    std::lock_guard<std::mutex> hold(g_lock);
    g_timerCalls.push_back({true, id, period});
  }
  return SetTimer(owner, id, period, proc);
}

BOOL WINAPI RecordKillTimer(HWND owner, UINT_PTR id) {
  {
    std::lock_guard<std::mutex> hold(g_lock);
    g_timerCalls.push_back({false, id, 0});
  }
  return KillTimer(owner, id);
}

int WINAPI RecordMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
  {
    std::lock_guard<std::mutex> hold(g_lock);
    g_boxCalls.push_back({GetCurrentThreadId(), owner, text, caption, flags});
  }
  return MessageBoxA(owner, text, caption, flags);
}

// The services of the harness, with CloseWizard acting on the real window.
class WindowServices : public RecordingServices {
 public:
  WindowServices(CallLog& log, const ControlProperties& controls, WizardWindow& window)
      : RecordingServices(log, controls), window_(window) {}
  void CloseWizard() override {
    RecordingServices::CloseWizard();
    window_.RequestClose();
  }

 private:
  WizardWindow& window_;
};

// The program's own binding of events to handlers, counting destroys.
class CountingEvents final : public WizardEvents {
 public:
  CountingEvents(PageFlow& flow, ControlProperties& controls) : program_(flow, controls) {
    program_.SetLoopStarted();
  }
  void OnCreated() override { program_.OnCreated(); }
  void OnClick(ControlId id) override { program_.OnClick(id); }
  void OnTick(ControlId timer) override { program_.OnTick(timer); }
  void OnDestroyed() override {
    ++destroyed;
    program_.OnDestroyed();
  }
  int destroyed = 0;

 private:
  ProgramEvents program_;
};

// What a person sees of a message box of this process, and the answer given.
struct BoxSeen {
  bool found = false;
  std::string caption, text;
  bool wizardEnabled = true;
};

BOOL CALLBACK FindOwnBox(HWND window, LPARAM found) {
  char cls[16] = {};
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  GetClassNameA(window, cls, sizeof(cls));
  if (process != GetCurrentProcessId() || std::string(cls) != "#32770" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Waits on its own thread for the box, looks at it and at the wizard, then
// presses `button`.
std::thread AnswerBox(HWND wizard, int button, BoxSeen& seen) {
  return std::thread([wizard, button, &seen] {
    HWND box = nullptr;
    for (int waited = 0; waited < 10000 && !box; waited += 10) {
      EnumWindows(FindOwnBox, reinterpret_cast<LPARAM>(&box));
      if (!box) Sleep(10);
    }
    if (!box) return;
    char text[512] = {};
    GetWindowTextA(box, text, sizeof(text));
    seen.caption = text;
    GetWindowTextA(GetDlgItem(box, 0xFFFF), text, sizeof(text));
    seen.text = text;
    seen.wizardEnabled = IsWindowEnabled(wizard) != FALSE;
    seen.found = true;
    SendMessageA(GetDlgItem(box, button), BM_CLICK, 0, 0);
  });
}

// Installation steps whose archive write fails: the worker's notice.
class FailingWrite final : public InstallSteps {
 public:
  void InitializeCom() override {}
  void UninitializeCom() override {}
  void CreateFolderChain(const std::string&) override {}
  Status WriteArchive(const std::string&) override { return Status(Failure{FailureKind::WriteFailed, 5}); }
  ExtractReport ExtractArchive() override { return {}; }
  void DeleteArchive() override {}
  std::string DesktopFolder() override { return {}; }
  bool CreateShortcut(const std::string&, const std::string&) override { return true; }
  GridReport EnsureGridControl() override { return {}; }
  InstalledProgram TakeInstalledProgram() override { return {}; }
};

class WizardOnWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ui_thread::Start(); }
  void SetUp() override {
    g_timerCalls.clear();
    g_boxCalls.clear();
    ASSERT_TRUE(window.Create(events));
    window.Show();
    Pump(100);
  }
  // A click as the button takes it.
  void Click(ControlId button) {
    HWND hwnd = window.ControlWindow(button);
    PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  }

  CallLog log;
  WizardWindow window{TimerCalls{RecordSetTimer, RecordKillTimer}};
  WindowProperties properties{window};
  PlatformMessageBox messages{RecordMessageBox};
  WindowServices services{log, properties, window};
  PageFlow flow{properties, messages, services};
  CountingEvents events{flow, properties};
};

// Every slide runs both timers at 10 ms, read where the window sets them.
TEST_F(WizardOnWindow, SlidesSetBothTimersToTenMilliseconds) {
  for (int step = 1; step <= 3; ++step) {
    Click(step == 3 ? C::安装 : C::下一步);
    ASSERT_TRUE(PumpUntil(15000, [&] { return flow.WizardStep() == step + 1; })) << "slide leaving " << step;
  }
  Pump(50);
  const UINT_PTR out = static_cast<UINT_PTR>(C::时钟1), in = static_cast<UINT_PTR>(C::时钟2);
  std::vector<TimerCall> expected;
  for (int slide = 0; slide < 3; ++slide)
    expected.insert(expected.end(), {{true, out, 10}, {false, out, 0}, {true, in, 10}, {false, in, 0}});
  EXPECT_EQ(g_timerCalls, expected);
  EXPECT_EQ(log.back(), "StartWorker D:\\Varlo软件\\");
}

// Task-modal, no icon and no owner, whichever thread shows the box: the UI
// thread's box blocks input to the wizard, the worker's leaves it usable.
TEST_F(WizardOnWindow, MessageBoxesAtThePlatformBoundary) {
  enum class From { CloseButton, RefusedNext, UiThreadWithoutCaption, WorkerWriteFailure };
  struct Case {
    const char* what;
    From from;
    int answer;
    const char* text;
    const char* caption;
    UINT flags;
    bool wizardEnabled;
  };
  const Case cases[] = {
      {"exit question", From::CloseButton, IDNO, texts::kConfirmExit, "提示", MB_YESNO | MB_TASKMODAL, false},
      {"box without a caption", From::UiThreadWithoutCaption, IDOK, "x", "信息：", MB_OK | MB_TASKMODAL, false},
      {"worker's write failure", From::WorkerWriteFailure, IDOK, texts::kArchiveWriteFailed, "提示",
       MB_OK | MB_TASKMODAL, true},
      {"administrator refusal", From::RefusedNext, IDOK, texts::kNotAdministrator, "信息：", MB_OK | MB_TASKMODAL,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_boxCalls.clear();
    BoxSeen seen;
    std::thread person = AnswerBox(window.hwnd(), c.answer, seen);
    std::thread worker;
    std::atomic<bool> workerDone{false};
    const InstallEnvironment environment{properties, messages, [](int) {}, "D:\\Varlo软件\\", [](InstalledProgram) {}};
    switch (c.from) {
      case From::CloseButton: Click(C::关闭); break;
      case From::RefusedNext:
        services.admin = 0;
        Click(C::下一步);
        break;
      case From::UiThreadWithoutCaption: messages.Show("x", "", MB_OK); break;
      case From::WorkerWriteFailure:
        worker = std::thread([&] {
          FailingWrite steps;
          InstallWorker(environment, steps);
          workerDone = true;
        });
        break;
    }
    PumpUntil(10000, [&] { return seen.found && (!worker.joinable() || workerDone); });
    person.join();
    if (worker.joinable()) worker.join();
    Pump(50);

    ASSERT_TRUE(seen.found) << "no message box appeared";
    EXPECT_EQ(seen.caption, c.caption);
    EXPECT_EQ(seen.text, c.text);
    EXPECT_EQ(seen.wizardEnabled, c.wizardEnabled);
    ASSERT_EQ(g_boxCalls.size(), 1u);
    const BoxCall& call = g_boxCalls[0];
    EXPECT_EQ(call.owner, nullptr);
    EXPECT_EQ(call.caption, c.caption);
    EXPECT_EQ(call.flags, c.flags) << "no icon, task-modal, the buttons asked for";
    EXPECT_EQ(call.thread == GetCurrentThreadId(), c.from != From::WorkerWriteFailure);
  }
  // The worker's notice stopped it at 20; the refusal closed the wizard.
  EXPECT_EQ(events.destroyed, 1);
  EXPECT_EQ(window.hwnd(), nullptr);
}

// Two requests before the first is handled: one destroy, one quit, and the
// caller goes on with the window still there.
TEST_F(WizardOnWindow, CloseWizardTwiceDestroysOnceAndQuitsOnce) {
  services.CloseWizard();
  services.CloseWizard();
  EXPECT_NE(window.hwnd(), nullptr) << "CloseWizard returns before the window goes";
  int quits = 0;
  const DWORD end = GetTickCount() + 500;
  while (static_cast<int>(end - GetTickCount()) > 0) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) ++quits;
      DispatchMessageA(&message);
    }
    Sleep(5);
  }
  EXPECT_EQ(events.destroyed, 1);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(window.hwnd(), nullptr);
}

}  // namespace
