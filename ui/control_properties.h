#pragma once

#include <string>

#include "ui/control_id.h"

// The one way the rest of the program drives the window: properties of a
// control addressed by its name. Positions and sizes are clamped, never refused.
//   left, top, width, height, visible: every control with a place on screen
//   text: edit boxes and transparent labels (GBK)
//   period: timers, in milliseconds (0 stopped; negative counts as 0)
//
// Threads: every read and every write is carried out on the user-interface
// thread. Called there, it runs at once; called from another thread (the
// installation worker), it is carried to the UI thread and the caller waits
// until it has taken effect. Once the UI thread no longer serves (the window
// is gone, the program is ending), a write is dropped and a read answers as
// for a control that does not exist: 0, false, the empty text.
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
