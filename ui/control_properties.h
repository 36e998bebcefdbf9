#pragma once

#include <string>

#include "ui/control_id.h"

// The one way the rest of the program drives the window: properties of a
// control addressed by its name. A write takes effect before it returns, from
// any thread; positions and sizes are clamped, never refused.
//   left, top, width, height, visible: every control with a place on screen
//   text: edit boxes and transparent labels (GBK)
//   period: timers, in milliseconds (0 stopped; negative counts as 0)
class ControlProperties {
 public:
  virtual ~ControlProperties() = default;

  virtual int Left(ControlId id) const = 0;
  virtual int Top(ControlId id) const = 0;
  virtual int Width(ControlId id) const = 0;
  virtual int Height(ControlId id) const = 0;
  virtual bool Visible(ControlId id) const = 0;
  virtual std::string Text(ControlId id) const = 0;
  virtual int Period(ControlId id) const = 0;

  virtual void SetLeft(ControlId id, int value) = 0;
  virtual void SetTop(ControlId id, int value) = 0;
  virtual void SetWidth(ControlId id, int value) = 0;
  virtual void SetHeight(ControlId id, int value) = 0;
  virtual void SetVisible(ControlId id, bool value) = 0;
  virtual void SetText(ControlId id, const std::string& value) = 0;
  virtual void SetPeriod(ControlId id, int value) = 0;
};
