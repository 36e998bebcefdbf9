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
  const std::string archive = env.installDir + kArchiveFileName;

  steps.CreateFolderChain(env.installDir);
  progress(20);
  if (!steps.WriteArchive(archive)) {
    ShowNotice(env, texts::kArchiveWriteFailed);
    return;
  }
  progress(100);
  if (steps.ExtractArchive(archive, env.installDir) != 1) {
    // A half-extracted application would not run: say so instead of
    // finishing with a shortcut to it.
    steps.DeleteArchive(archive);
    ShowNotice(env, texts::kExtractionFailed);
    return;
  }
  progress(150);
  steps.DeleteArchive(archive);
  progress(170);
  steps.CreateShortcut(steps.DesktopFolder() + kShortcutName, env.installDir + kApplicationPath);
  progress(210);
  if (!steps.EnsureGridControl(env.messages, env.endProgram)) return;
  progress(250);
  env.controls.SetVisible(ControlId::完成打开, true);
}
