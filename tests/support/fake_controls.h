#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/control_properties.h"
#include "ui/property_rules.h"
#include "ui/window_layout.h"

// The property interface without a window: values start as the layout table
// gives them and follow the same clamping and timer rules. Every write is
// recorded so tests can check what was written, in which order.
class FakeControls : public ControlProperties {
 public:
  enum class Property { Left, Top, Width, Height, Visible, Text, Period };
  struct Write {
    ControlId id;
    Property property;
    int number;        // stored value after the rules (visible: 0 or 1)
    std::string text;  // Text writes
  };

  FakeControls() {
    for (const ControlRow& row : WindowLayout()) {
      State& s = state_[ControlIndex(row.id)];
      s.left = row.left;
      s.top = row.top;
      s.width = row.width;
      s.height = row.height;
      s.visible = row.visible;
      s.text = row.text ? row.text : "";
    }
  }

  int Left(ControlId id) const override { return at(id).left; }
  int Top(ControlId id) const override { return at(id).top; }
  int Width(ControlId id) const override { return at(id).width; }
  int Height(ControlId id) const override { return at(id).height; }
  bool Visible(ControlId id) const override { return at(id).visible; }
  std::string Text(ControlId id) const override { return at(id).text; }
  int Period(ControlId id) const override { return at(id).period; }

  void SetLeft(ControlId id, int v) override { record(id, Property::Left, at(id).left = ClampPosition(v)); }
  void SetTop(ControlId id, int v) override { record(id, Property::Top, at(id).top = ClampPosition(v)); }
  void SetWidth(ControlId id, int v) override { record(id, Property::Width, at(id).width = ClampSize(v)); }
  void SetHeight(ControlId id, int v) override { record(id, Property::Height, at(id).height = ClampSize(v)); }
  void SetVisible(ControlId id, bool v) override { record(id, Property::Visible, at(id).visible = v); }
  void SetText(ControlId id, const std::string& v) override {
    at(id).text = v;
    writes.push_back({id, Property::Text, 0, v});
  }
  void SetPeriod(ControlId id, int v) override {
    State& s = at(id);
    const int period = NormalisePeriod(v);
    if (PeriodWriteRestarts(s.period, v)) ++s.starts;
    s.period = period;
    record(id, Property::Period, period);
  }

  // How many times a timer was started or restarted with a new period.
  int TimerStarts(ControlId id) const { return at(id).starts; }

  // The values written to one property of one control, in order.
  std::vector<int> Writes(ControlId id, Property property) const {
    std::vector<int> values;
    for (const Write& w : writes)
      if (w.id == id && w.property == property) values.push_back(w.number);
    return values;
  }

  std::vector<Write> writes;

 private:
  struct State {
    int left = 0, top = 0, width = 0, height = 0, period = 0, starts = 0;
    bool visible = false;
    std::string text;
  };
  State& at(ControlId id) { return state_[ControlIndex(id)]; }
  const State& at(ControlId id) const { return state_[ControlIndex(id)]; }
  void record(ControlId id, Property p, int value) { writes.push_back({id, p, value, {}}); }

  std::array<State, kControlCount> state_{};
};

// A message box that records what it was asked to show and answers from a script.
#include "ui/message_box.h"
class RecordingMessageBox : public MessageBoxService {
 public:
  struct Shown {
    std::string text, caption;
    unsigned flags;
  };
  int Show(const std::string& text, const std::string& caption, unsigned flags) override {
    shown.push_back({text, caption, flags});
    if (answers.empty()) return kMessageResultOk;
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  std::vector<Shown> shown;
  std::vector<int> answers;  // consumed in order; OK once empty
};
