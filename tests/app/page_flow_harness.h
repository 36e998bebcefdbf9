#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/page_flow.h"
#include "support/fake_controls.h"

// Everything the page flow asked of the outside world, in order, one line each.
using CallLog = std::vector<std::string>;

inline std::string BoxLine(const std::string& text, const std::string& caption, unsigned flags) {
  return "MessageBox " + text + "|" + caption + "|" + std::to_string(flags);
}

class LoggingMessageBox : public RecordingMessageBox {
 public:
  explicit LoggingMessageBox(CallLog& log) : log_(log) {}
  int Show(const std::string& text, const std::string& caption, unsigned flags) override {
    log_.push_back(BoxLine(text, caption, flags));
    return RecordingMessageBox::Show(text, caption, flags);
  }

 private:
  CallLog& log_;
};

class RecordingServices : public PageFlowServices {
 public:
  RecordingServices(CallLog& log, const ControlProperties& controls) : log_(log), controls_(controls) {}

  int IsUserAnAdmin() override {
    log_.push_back("IsUserAnAdmin");
    return admin;
  }
  void ShellOpen(const std::string& path) override { log_.push_back("ShellOpen " + path); }
  void StartWorker(const std::string& installDir) override { log_.push_back("StartWorker " + installDir); }
  void CloseWizard() override { log_.push_back("CloseWizard"); }
  std::string ChooseDefaultDrive() override {
    log_.push_back("ChooseDefaultDrive");
    return drive;
  }
  // Records the path the figures would be taken from at the moment of the call.
  void ShowDiskSpace() override { log_.push_back("ShowDiskSpace " + controls_.Text(ControlId::编辑框2)); }

  int admin = 1;
  std::string drive = "D:";

 private:
  CallLog& log_;
  const ControlProperties& controls_;
};

// Delivers ticks as the window's timers would, on a virtual clock: a timer
// ticks one period after it was (re)started and then once every period; a
// write of the period it already has does not restart it.
class TimerDriver {
 public:
  TimerDriver(FakeControls& controls, PageFlow& flow) : controls_(controls), flow_(flow) {}

  // Delivers up to `limit` ticks in time order; stops early once both timers
  // are stopped. Returns how many were delivered.
  int Deliver(int limit) {
    int delivered = 0;
    while (delivered < limit) {
      Clock* next = nullptr;
      for (Clock& c : clocks_) {
        Sync(c);
        if (c.due >= 0 && (!next || c.due < next->due)) next = &c;
      }
      if (!next) break;
      now_ = next->due;
      next->due += controls_.Period(next->id);
      if (next->id == ControlId::时钟1) {
        ++outTicks;
        flow_.OnSlideOutTick();
      } else {
        ++inTicks;
        flow_.OnSlideInTick();
      }
      ++delivered;
    }
    return delivered;
  }

  // Runs until both timers are stopped; a slide that never ends fails the test.
  void RunToRest() {
    constexpr int kCap = 1000;
    if (Deliver(kCap) == kCap) ADD_FAILURE() << "timers still running after " << kCap << " ticks";
  }

  int outTicks = 0;  // ticks of 时钟1 so far
  int inTicks = 0;   // ticks of 时钟2 so far

 private:
  struct Clock {
    ControlId id;
    int due = -1;  // virtual ms of the next tick; -1 stopped
    int starts = 0;
  };
  void Sync(Clock& c) {
    const int period = controls_.Period(c.id);
    const int starts = controls_.TimerStarts(c.id);
    if (period <= 0)
      c.due = -1;
    else if (c.due < 0 || starts != c.starts)
      c.due = now_ + period;
    c.starts = starts;
  }

  FakeControls& controls_;
  PageFlow& flow_;
  int now_ = 0;
  Clock clocks_[2] = {{ControlId::时钟1}, {ControlId::时钟2}};
};

// One wizard as the window would drive it, created and ready on the welcome page.
struct Wizard {
  explicit Wizard(const std::string& drive = "D:") {
    services.drive = drive;
    flow.OnWizardCreated();
  }

  // Clicks the button that leaves the current page.
  void Leave() {
    if (flow.WizardStep() == 3)
      flow.OnInstallClick();
    else
      flow.OnNextClick();
  }

  // Walks as an administrator to the page of `step`, at rest.
  void WalkTo(int step) {
    for (int i = 0; i < 4 && flow.WizardStep() < step; ++i) {
      Leave();
      timers.RunToRest();
    }
    ASSERT_EQ(flow.WizardStep(), step);
  }

  // Every readable value of the flow and the controls, to compare before/after.
  std::string Describe() const {
    std::ostringstream out;
    out << "step " << flow.WizardStep() << " busy " << flow.SlideBusy() << " dir [" << flow.InstallDir()
        << "] drive [" << flow.DefaultDrive() << "]\n";
    for (int i = 0; i < kControlCount; ++i) {
      const ControlId id = ControlAt(i);
      out << i << ": " << controls.Left(id) << ',' << controls.Top(id) << ' ' << controls.Width(id) << 'x'
          << controls.Height(id) << " visible " << controls.Visible(id) << " period " << controls.Period(id)
          << " starts " << controls.TimerStarts(id) << " [" << controls.Text(id) << "]\n";
    }
    return out.str();
  }

  CallLog log;
  FakeControls controls;
  LoggingMessageBox messages{log};
  RecordingServices services{log, controls};
  PageFlow flow{controls, messages, services};
  TimerDriver timers{controls, flow};
};
