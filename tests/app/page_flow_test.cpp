/*
 * Tests PageFlow through the Wizard harness, which pairs it with FakeControls, a message box and
 * services that log calls, and a TimerDriver on a virtual clock. The cases walk the four pages:
 * welcome, licence, location and installing. They check the slide positions tick by tick, the
 * buttons shown, and the exact order of outside calls. Many cases take a Describe snapshot before
 * a click and compare it afterwards, to prove the click changed nothing.
 */
#include <gtest/gtest.h>

#include "page_flow_harness.h"

namespace {

using C = ControlId;
using P = FakeControls::Property;

// Expected texts, compared exactly through BoxLine.
const char kNotAdministrator[] =
    "当前操作系统用户没有管理员权限！\r\nWIN7/WIN10用户关闭本窗口后\r\n可在文件上右键点‘以管理员身份运行’";
const char kConfirmExit[] = "您确定要退出安装?";
const char kNoPath[] = "请先选择安装地址";
const char kProposedFolder[] = "\\Varlo软件";

// The outgoing panel counts as gone at -326 or less, and the check comes before each move. From
// 32, 17 moves reach -308 and the 18th reaches -328, so the 19th tick ends the slide.
constexpr int kOutMoves = 18;       // left 32 -> -328
constexpr int kSlidOutLeft = -328;  // kept for the rest of the run

// One slide: what leaves, what arrives, and the buttons seen afterwards.
struct SlideCase {
  int from;
  ControlId outgoing, incoming;
  int inMoves, targetTop;
  bool nextVisible, installVisible, creditVisible;
};
// The incoming top ends at targetTop after inMoves steps of +20, so it starts at targetTop -
// 20*inMoves, for example 96 - 340 = -244.
const SlideCase kSlides[] = {
    {1, C::外形框1, C::编辑框1, 17, 96, true, true, false},
    {2, C::编辑框1, C::外形框2, 17, 96, false, true, false},
    {3, C::外形框2, C::进度效果, 9, 158, false, false, true},
};

// Ticks of 时钟2 in the slide that leaves `step`: the moves and the ending tick.
int InTicksLeaving(int step) {
  // A step with no slide, such as 4, gives 0 ticks.
  for (const SlideCase& s : kSlides)
    if (s.from == step) return s.inMoves + 1;
  return 0;
}

// The start value is not included: Steps(32, 3, -20) gives {12, -8, -28}.
std::vector<int> Steps(int from, int count, int delta) {
  std::vector<int> values;
  for (int i = 1; i <= count; ++i) values.push_back(from + i * delta);
  return values;
}

TEST(PageFlow, WalksFromWelcomeToInstalling) {
  // With no drive the proposal is "\Varlo软件", rooted on the current drive.
  for (const std::string drive : {"D:", ""}) {  // no drive found: the path is rooted
    SCOPED_TRACE("drive [" + drive + "]");
    Wizard w(drive);
    EXPECT_EQ(w.flow.WizardStep(), 1);
    EXPECT_EQ(w.flow.DefaultDrive(), drive);
    // The progress bar width is written once, to 0, when the wizard is created.
    EXPECT_EQ(w.controls.Writes(C::进度条效果, P::Width), std::vector<int>{0});

    std::vector<ControlId> slidOut;
    for (const SlideCase& s : kSlides) {
      SCOPED_TRACE("leaving step " + std::to_string(s.from));
      const int outBefore = w.timers.outTicks, inBefore = w.timers.inTicks;
      const int startLeft = w.controls.Left(s.outgoing);
      const int startTop = w.controls.Top(s.incoming);
      w.Leave();
      EXPECT_EQ(w.flow.SlideBusy(), 0) << "busy only from the first moving tick";
      // Ticks are delivered one at a time until the page changes, capped at 100.
      for (int i = 0; i < 100 && w.flow.WizardStep() == s.from; ++i) {
        ASSERT_EQ(w.timers.Deliver(1), 1) << "the slide stopped before its page arrived";
        if (w.flow.WizardStep() == s.from) {
          EXPECT_EQ(w.flow.SlideBusy(), 1);
        }
      }
      EXPECT_EQ(w.timers.outTicks - outBefore, kOutMoves + 1);
      EXPECT_EQ(w.timers.inTicks - inBefore, s.inMoves + 1);
      EXPECT_EQ(w.controls.Writes(s.outgoing, P::Left), Steps(startLeft, kOutMoves, -20));
      EXPECT_EQ(w.controls.Writes(s.incoming, P::Top), Steps(startTop, s.inMoves, 20));
      EXPECT_EQ(w.controls.Top(s.incoming), s.targetTop);

      // At rest on the next page.
      EXPECT_EQ(w.flow.WizardStep(), s.from + 1);
      EXPECT_EQ(w.flow.SlideBusy(), 0);
      EXPECT_EQ(w.controls.Period(C::时钟1), 0);
      EXPECT_EQ(w.controls.Period(C::时钟2), 0);
      // Deliver returns 0 only when both timers are stopped.
      EXPECT_EQ(w.timers.Deliver(1), 0);
      slidOut.push_back(s.outgoing);
      // Every panel that slid out stays at -328 through the later slides.
      for (ControlId gone : slidOut) EXPECT_EQ(w.controls.Left(gone), kSlidOutLeft);
      EXPECT_EQ(w.controls.Visible(C::下一步), s.nextVisible);
      EXPECT_EQ(w.controls.Visible(C::安装), s.installVisible);
      EXPECT_EQ(w.controls.Visible(C::透明标签1), s.creditVisible);
    }

    const std::string proposed = drive + kProposedFolder;
    EXPECT_EQ(w.controls.Writes(C::编辑框2, P::Text).size(), 1u) << "the proposal is written once";
    EXPECT_EQ(w.controls.Text(C::编辑框2), proposed);
    EXPECT_EQ(w.flow.InstallDir(), proposed + "\\");
    // ChooseDefaultDrive runs at creation and IsUserAnAdmin on each of the two Next clicks.
    // ShowDiskSpace sees the proposal already in the box. StartWorker gets the folder with a
    // backslash added.
    const CallLog expected = {"ChooseDefaultDrive", "IsUserAnAdmin", "IsUserAnAdmin", "ShowDiskSpace " + proposed,
                              "StartWorker " + proposed + "\\"};
    EXPECT_EQ(w.log, expected);

    w.flow.ReleaseTexts();
    EXPECT_EQ(w.flow.InstallDir(), "");
    EXPECT_EQ(w.flow.DefaultDrive(), "");
  }
}

// The outgoing element counts as gone at left -326 or less; the test comes
// before the move.
TEST(PageFlow, SlideOutEndsAtTheLeftEdge) {
  struct Case {
    int startLeft, moves;
  };
  // From -305: -325 is above -326, so it moves again to -345, giving 2 moves. From -306 one move
  // reaches -326 and the slide stops, and from -326 nothing moves.
  const Case cases[] = {{32, 18}, {-305, 2}, {-306, 1}, {-325, 1}, {-326, 0}, {-400, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("start left " + std::to_string(c.startLeft));
    Wizard w;
    w.controls.SetLeft(C::外形框1, c.startLeft);
    w.flow.OnNextClick();
    w.timers.RunToRest();
    // The first recorded write is the SetLeft placement made by the test.
    std::vector<int> lefts = {c.startLeft};  // the placement above, then the moves
    for (int left : Steps(c.startLeft, c.moves, -20)) lefts.push_back(left);
    EXPECT_EQ(w.controls.Writes(C::外形框1, P::Left), lefts);
    EXPECT_EQ(w.timers.outTicks, c.moves + 1);
    EXPECT_EQ(w.flow.WizardStep(), 2);
  }
}

TEST(PageFlow, RefusedAdministratorCloses) {
  struct Case {
    int step, admin;
  };
  // 0, 2 and -1 are all treated as refused; the default 1 is the value WalkTo passes with.
  const Case cases[] = {{1, 0}, {1, 2}, {1, -1}, {2, 0}, {2, 2}, {2, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + " admin " + std::to_string(c.admin));
    Wizard w;
    w.WalkTo(c.step);
    const std::string before = w.Describe();
    // The log is cleared so that only the calls made by the click remain.
    w.log.clear();
    w.services.admin = c.admin;
    w.flow.OnNextClick();
    const CallLog expected = {"IsUserAnAdmin", BoxLine(kNotAdministrator, "信息：", MB_OK), "CloseWizard"};
    EXPECT_EQ(w.log, expected);
    EXPECT_EQ(w.Describe(), before) << "no slide may start";
  }
}

enum class Click { Next, Install, Close, Finish, OutTick, InTick };

// Clicks (and stray ticks) that leave the flow's state and every control as
// they were; a slide under way carries on to its normal end.
TEST(PageFlow, ClicksThatLeaveTheStateAlone) {
  struct Case {
    const char* what;
    int step;
    int ticks;             // into the slide leaving `step`; -1 at rest
    const char* pathText;  // put into 编辑框2 first (the folder chooser); nullptr leaves it
    Click click;
    int answer;
    CallLog expected;
  };
  const std::string exitBox = BoxLine(kConfirmExit, "提示", MB_YESNO);
  const std::string finishPath = std::string("D:") + kProposedFolder + "\\Varlo房产中介系统网络版\\Varlo房产中介系统.exe";
  // Tick 19 is the ending tick of the 18-move slide-out, when 时钟2 takes over. On step 2, 30 ticks
  // are 19 out plus 11 of the 18 in-ticks. kMessageResultOk at the exit question counts as not
  // Yes.
  const Case cases[] = {
      {"second Next within the first period", 1, 0, nullptr, Click::Next, 0, {"IsUserAnAdmin"}},
      {"Next while the welcome panel slides out", 1, 5, nullptr, Click::Next, 0, {"IsUserAnAdmin"}},
      {"Next just after the switch to 时钟2", 1, 19, nullptr, Click::Next, 0, {"IsUserAnAdmin"}},
      {"Next while the licence slides in", 1, 25, nullptr, Click::Next, 0, {"IsUserAnAdmin"}},
      {"Next while the licence slides out", 2, 3, nullptr, Click::Next, 0, {"IsUserAnAdmin"}},
      {"Next while the location panel slides in", 2, 30, nullptr, Click::Next, 0, {"IsUserAnAdmin"}},
      {"Install with an empty path", 3, -1, "", Click::Install, 0, {BoxLine(kNoPath, "提示", MB_OK)}},
      {"No at the exit question on the welcome page", 1, -1, nullptr, Click::Close, kMessageResultNo, {exitBox}},
      {"No at the exit question during a slide-out", 1, 7, nullptr, Click::Close, kMessageResultNo, {exitBox}},
      {"exit question closed other than Yes", 3, 24, nullptr, Click::Close, kMessageResultOk, {exitBox}},
      {"Yes at the exit question", 2, -1, nullptr, Click::Close, kMessageResultYes, {exitBox, "CloseWizard"}},
      {"Yes at the exit question during a slide-in", 3, 22, nullptr, Click::Close, kMessageResultYes,
       {exitBox, "CloseWizard"}},
      {"Finish", 4, -1, nullptr, Click::Finish, 0, {"ShellOpen " + finishPath, "CloseWizard"}},
      {"queued Install after the worker started", 4, -1, "E:\\Elsewhere", Click::Install, 0, {}},
      {"queued Install with an empty path after the worker started", 4, -1, "", Click::Install, 0, {}},
      {"stray 时钟1 tick on the installing page", 4, -1, nullptr, Click::OutTick, 0, {}},
      {"stray 时钟2 tick on the installing page", 4, -1, nullptr, Click::InTick, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wizard w;
    w.WalkTo(c.step);
    const int outStart = w.timers.outTicks, inStart = w.timers.inTicks;
    if (c.ticks >= 0) {
      w.Leave();
      ASSERT_EQ(w.timers.Deliver(c.ticks), c.ticks);
    }
    // The path text is set after the ticks and before the snapshot, so the comparison includes it.
    if (c.pathText) w.controls.SetText(C::编辑框2, c.pathText);
    w.messages.answers = {c.answer};
    const std::string before = w.Describe();
    w.log.clear();

    switch (c.click) {
      case Click::Next: w.flow.OnNextClick(); break;
      case Click::Install: w.flow.OnInstallClick(); break;
      case Click::Close: w.flow.OnCloseClick(); break;
      case Click::Finish: w.flow.OnFinishClick(); break;
      case Click::OutTick: w.flow.OnSlideOutTick(); break;
      case Click::InTick: w.flow.OnSlideInTick(); break;
    }
    EXPECT_EQ(w.log, c.expected);
    EXPECT_EQ(w.Describe(), before);

    // The disturbed slide must finish with the same tick counts as an undisturbed one.
    if (c.ticks >= 0) {
      w.timers.RunToRest();
      EXPECT_EQ(w.flow.WizardStep(), c.step + 1);
      EXPECT_EQ(w.timers.outTicks - outStart, kOutMoves + 1);
      EXPECT_EQ(w.timers.inTicks - inStart, InTicksLeaving(c.step));
    }
  }
}

// Install on the location page, and a second Install after the path changed.
TEST(PageFlow, InstallClicksSetTheFolder) {
  struct Case {
    const char* what;
    const char* first;
    int ticks;           // before the second click; -1 no second click
    const char* second;  // path box text at the second click
    std::string installDir;
    int noPathBoxes;
  };
  // A backslash is always appended, so "D:\" becomes "D:\\". An empty path shows the box and
  // starts nothing. A later empty click keeps the folder of the earlier accepted one.
  const Case cases[] = {
      {"empty path", "", -1, nullptr, "", 1},
      {"drive root keeps its backslash", "D:\\", -1, nullptr, "D:\\\\", 0},
      {"folder", "E:\\程序\\Varlo", -1, nullptr, "E:\\程序\\Varlo\\", 0},
      {"empty, then a path", "", 0, "D:\\Varlo", "D:\\Varlo\\", 1},
      {"again within the first period", "D:\\Varlo软件", 0, "E:\\Other", "E:\\Other\\", 0},
      {"again during the slide-out", "D:\\Varlo软件", 6, "F:\\Other", "F:\\Other\\", 0},
      {"again during the slide-in", "D:\\Varlo软件", 22, "G:\\", "G:\\\\", 0},
      {"empty again during the slide-out", "D:\\Varlo软件", 6, "", "D:\\Varlo软件\\", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wizard w;
    w.WalkTo(3);
    const int startsBefore = w.controls.TimerStarts(C::时钟1);
    w.log.clear();
    w.controls.SetText(C::编辑框2, c.first);
    w.flow.OnInstallClick();
    if (c.ticks >= 0) {
      ASSERT_EQ(w.timers.Deliver(c.ticks), c.ticks);
      w.controls.SetText(C::编辑框2, c.second);
      w.flow.OnInstallClick();
    }
    const bool installs = !c.installDir.empty();
    // 时钟1 is started once however many Install clicks are accepted during the slide.
    EXPECT_EQ(w.controls.TimerStarts(C::时钟1) - startsBefore, installs ? 1 : 0);
    w.timers.RunToRest();

    EXPECT_EQ(w.flow.InstallDir(), c.installDir);
    EXPECT_EQ(w.flow.WizardStep(), installs ? 4 : 3);
    // Expected calls are one box per empty click, then a single StartWorker carrying the folder of
    // the last accepted click.
    CallLog expected(c.noPathBoxes, BoxLine(kNoPath, "提示", MB_OK));
    if (installs) expected.push_back("StartWorker " + c.installDir);
    EXPECT_EQ(w.log, expected);
  }
}

}  // namespace
