#pragma once

#include "app/page_flow.h"
#include "ui/control_properties.h"
#include "ui/wizard_window.h"

class ShellHelper;
ShellHelper& ProgramShellHelper();

// Binds the window's events to their handlers. Once the program has begun to
// end, no handler runs, even if an event is still delivered.
class ProgramEvents final : public WizardEvents {
 public:
  ProgramEvents(PageFlow& flow, ControlProperties& controls) : flow_(flow), controls_(controls) {}
  void SetLoopStarted() { loopStarted_ = true; }

  void OnCreated() override;
  void OnClick(ControlId id) override;
  void OnTick(ControlId timer) override;
  void OnDestroyed() override;

 private:
  PageFlow& flow_;
  ControlProperties& controls_;
  bool loopStarted_ = false;
};
