#pragma once

#include "ui/control_properties.h"
#include "ui/wizard_window.h"

// The property interface over the real window. Writes from another thread are
// carried out on the UI thread while the writer waits; writes aimed at a
// window that no longer exists are dropped.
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
  RECT PlaceInParent(ControlId id) const;
  void Place(ControlId id, int left, int top, int width, int height);

  WizardWindow& window_;
};
