/*
 * Dispatches the wizard window's events: creation, clicks and timer ticks go to PageFlow or, for
 * 浏览, to OnBrowseClick, and the window's destruction ends the message loop.
 */
#include "app/program_events.h"

#include <windows.h>

#include "app/program.h"
#include "location/browse_click.h"

void ProgramEvents::OnCreated() {
  if (ProgramEnding()) return;
  flow_.OnWizardCreated();
}

void ProgramEvents::OnClick(ControlId id) {
  if (ProgramEnding()) return;
  switch (id) {
    case ControlId::下一步: flow_.OnNextClick(); break;
    case ControlId::安装: flow_.OnInstallClick(); break;
    case ControlId::关闭: flow_.OnCloseClick(); break;
    case ControlId::完成打开: flow_.OnFinishClick(); break;
    // Uses the ShellHelper that RunProgram creates before the window exists.
    case ControlId::浏览: OnBrowseClick(ProgramShellHelper(), controls_); break;
    default: break;
  }
}

void ProgramEvents::OnTick(ControlId timer) {
  if (ProgramEnding()) return;
  if (timer == ControlId::时钟1) flow_.OnSlideOutTick();
  if (timer == ControlId::时钟2) flow_.OnSlideInTick();
}

// Before SetLoopStarted no WM_QUIT is posted, so a destruction during start-up leaves nothing
// queued.
void ProgramEvents::OnDestroyed() {
  // The wizard window is the program's last window: its end ends the loop.
  if (loopStarted_) PostQuitMessage(0);
}
