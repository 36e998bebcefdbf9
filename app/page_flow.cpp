#include "app/page_flow.h"

#include <windows.h>

#include "ui/user_texts.h"

namespace {

using C = ControlId;

constexpr int kTickPeriod = 10;  // ms, both timers
constexpr int kMove = 20;        // pixels per tick
// An outgoing element 326 wide is wholly left of the client area from here.
constexpr int kOutOfViewLeft = -326;

// Which element leaves and which arrives when leaving a step, and where the
// arriving one comes to rest.
struct Slide {
  int step;
  ControlId outgoing;
  ControlId incoming;
  int targetTop;
};

constexpr Slide kSlides[] = {
    {1, C::外形框1, C::编辑框1, 96},
    {2, C::编辑框1, C::外形框2, 96},
    {3, C::外形框2, C::进度效果, 158},
};

const Slide* SlideLeaving(int step) {
  for (const Slide& s : kSlides)
    if (s.step == step) return &s;
  return nullptr;
}

// The path box gets its proposal once, here; afterwards only the folder
// chooser writes it.
void ShowLocationPage(ControlProperties& controls, PageFlowServices& services, const std::string& drive) {
  controls.SetText(C::编辑框2, drive + texts::kProposedFolder);
  services.ShowDiskSpace();
  controls.SetVisible(C::下一步, false);
  controls.SetVisible(C::安装, true);
}

void ShowInstallingPage(ControlProperties& controls) {
  controls.SetVisible(C::安装, false);
  controls.SetVisible(C::透明标签1, true);
}

}  // namespace

PageFlow::PageFlow(ControlProperties& controls, MessageBoxService& messages, PageFlowServices& services)
    : controls_(controls), messages_(messages), services_(services) {}

void PageFlow::OnWizardCreated() {
  wizardStep_ = 1;
  slideBusy_ = 0;
  controls_.SetWidth(C::进度条效果, 0);
  defaultDrive_ = services_.ChooseDefaultDrive();
}

void PageFlow::OnNextClick() {
  // Asked on every click: rights can differ from what the manifest obtained.
  if (services_.IsUserAnAdmin() != 1) {
    messages_.Show(texts::kNotAdministrator, texts::kInfoCaption, MB_OK);
    services_.CloseWizard();
    return;
  }
  if (slideBusy_ == 0) controls_.SetPeriod(C::时钟1, kTickPeriod);
}

void PageFlow::OnInstallClick() {
  // A click queued before 安装 was hidden must not replace the folder the
  // worker is already using.
  if (workerStarted_) return;
  const std::string path = controls_.Text(C::编辑框2);
  if (path.empty()) {
    messages_.Show(texts::kNoPath, texts::kHintCaption, MB_OK);
    return;
  }
  installDir_ = path + "\\";
  if (slideBusy_ == 0) controls_.SetPeriod(C::时钟1, kTickPeriod);
}

void PageFlow::OnCloseClick() {
  if (messages_.Show(texts::kConfirmExit, texts::kHintCaption, MB_YESNO) == kMessageResultYes) services_.CloseWizard();
}

void PageFlow::OnFinishClick() {
  services_.ShellOpen(installDir_ + texts::kApplicationPath);
  services_.CloseWizard();
}

void PageFlow::OnSlideOutTick() {
  const Slide* slide = SlideLeaving(wizardStep_);
  if (!slide) return;
  const int left = controls_.Left(slide->outgoing);
  // Tested before moving: the tick that finds the element gone only hands over.
  if (left <= kOutOfViewLeft) {
    controls_.SetPeriod(C::时钟1, 0);
    controls_.SetPeriod(C::时钟2, kTickPeriod);
    return;
  }
  slideBusy_ = 1;
  controls_.SetLeft(slide->outgoing, left - kMove);
}

void PageFlow::OnSlideInTick() {
  const Slide* slide = SlideLeaving(wizardStep_);
  if (!slide) return;
  const int top = controls_.Top(slide->incoming);
  if (top != slide->targetTop) {
    controls_.SetTop(slide->incoming, top + kMove);
    return;
  }
  controls_.SetPeriod(C::时钟2, 0);
  ++wizardStep_;
  slideBusy_ = 0;
  if (wizardStep_ == 3) {
    ShowLocationPage(controls_, services_, defaultDrive_);
  } else if (wizardStep_ == 4) {
    // 安装 is hidden in this same call, before the worker reads InstallDir.
    ShowInstallingPage(controls_);
    workerStarted_ = true;
    services_.StartWorker(installDir_);
  }
}

void PageFlow::ReleaseTexts() {
  std::string().swap(defaultDrive_);
  std::string().swap(installDir_);
}
