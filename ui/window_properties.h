#pragma once

#include "ui/control_properties.h"
#include "ui/wizard_window.h"

// The property interface over the real window. Every call goes through
// ui_thread::Run, so the thread rule of ControlProperties holds in one place.
class WindowProperties final : public ControlProperties {
 public:
  explicit WindowProperties(WizardWindow& window) : window_(window) {}

  int Left(ControlId id) const override;
  int Top(ControlId id) const override;
  int Width(ControlId id) const override;
  int Height(ControlId id) const override;
  bool Visible(ControlId id) const override;
  std::string Text(ControlId id) const override;
  int Period(ControlId id) const override;

  void SetLeft(ControlId id, int value) override;
  void SetTop(ControlId id, int value) override;
  void SetWidth(ControlId id, int value) override;
  void SetHeight(ControlId id, int value) override;
  void SetVisible(ControlId id, bool value) override;
  void SetText(ControlId id, const std::string& value) override;
  void SetPeriod(ControlId id, int value) override;

 private:
  // The control's rectangle in its parent's client area; empty without a window.
  RECT Place(ControlId id) const;
  // Moves or resizes: `change` edits the current place before it is applied.
  template <typename Change>
  void Replace(ControlId id, Change change);

  WizardWindow& window_;
};
