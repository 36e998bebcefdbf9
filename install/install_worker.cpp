#include "install/install_worker.h"

namespace {
// Every way out of the worker releases COM, also the stops in the middle.
class ComScope {
 public:
  explicit ComScope(InstallSteps& steps) : steps_(steps) { steps_.InitializeCom(); }
  ~ComScope() { steps_.UninitializeCom(); }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  InstallSteps& steps_;
};

void ShowNotice(const InstallEnvironment& env, const char* text) {
  env.messages.Show(text, texts::kHintCaption, 0);  // OK, no icon; the service makes it task-modal
}
}  // namespace

void InstallWorker(const InstallEnvironment& env, InstallSteps& steps) {
  ComScope com(steps);
  const auto progress = [&](int width) { env.controls.SetWidth(ControlId::进度条效果, width); };

  steps.CreateFolderChain(env.installDir);
  progress(20);
  if (!steps.WriteArchive(env.installDir)) {
    ShowNotice(env, texts::kArchiveWriteFailed);
    return;
  }
  progress(100);
  if (steps.ExtractArchive().result != kExtracted) {
    // A half-extracted application would not run: say so instead of
    // finishing with a shortcut to it.
    steps.DeleteArchive();
    ShowNotice(env, texts::kExtractionFailed);
    return;
  }
  progress(150);
  steps.DeleteArchive();
  progress(170);
  steps.CreateShortcut(steps.DesktopFolder() + kShortcutName, env.installDir + kApplicationPath);
  progress(210);
  if (steps.EnsureGridControl().outcome == GridOutcome::Failed) {
    env.messages.Show(texts::kGridRegistrationFailed, texts::kErrorCaption, kGridErrorFlags);
    env.endProgram(0);
    return;
  }
  progress(250);
  if (env.keepInstalledProgram) env.keepInstalledProgram(steps.TakeInstalledProgram());
  env.controls.SetVisible(ControlId::完成打开, true);
}
