#pragma once

class WizardWindow;
class WizardEvents;

// Builds the wizard window; the program's own uses WizardWindow::Create.
using WindowCreator = bool (*)(WizardWindow& window, WizardEvents& events);

// The program's life: start-up, the event loop and shutdown. Ends the process.
int RunProgram(WindowCreator createWindow = nullptr);

// Marks the wizard window for closing and posts the request; returns at once.
// UI thread only.
void CloseWizard();

// Ends the program with `exitCode` from any thread. On another thread it hands
// the shutdown to the UI thread and never returns.
void EndProgram(int exitCode);

// Releases the program-wide objects and texts; runs at most once.
void ExitCleanup();

// True once the program has begun to end: no event handler runs any more.
bool ProgramEnding();
