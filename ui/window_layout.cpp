/*
 * Describes the wizard window as constant data: the window's title, size, background and icon,
 * plus one ControlRow per control. Each row gives the control's kind, parent, place, visibility,
 * text, font, colours, pictures and style. Start-up code reads the table through WizardWindowLook,
 * WindowLayout and RowOf. Consteval checks stop the build on any of these: a row out of control
 * order, a parent that is not a container on the window, a picture mismatch, a placed timer or
 * archive, or a credit line too wide for its label.
 */
#include "ui/window_layout.h"

#include "ui/credit_text.h"
#include "ui/user_texts.h"

namespace {

using K = ControlKind;
using C = ControlId;

// Rows that leave font unset keep FontStyle's nullptr face, which means the platform's default GUI
// font.
constexpr FontStyle kHei16{"黑体", 16};
constexpr FontStyle kHei19{"黑体", 19};
constexpr FontStyle kSong15{"宋体", 15};

// Row order also sets the stacking: BuildControls pushes each control to the bottom in turn, so an
// earlier row lies above later siblings. 下一步 and 安装 share one place, so 下一步 lies above 安装. Rows
// with a negative top start wholly above their parent's client area: 进度效果 has top -22 and height
// 22, and 外形框2 and 编辑框1 have top -244 and height 232.
constexpr std::array<ControlRow, kControlCount> kLayout{{
    {.id = C::进度效果, .name = "进度效果", .kind = K::PicBox, .parent = kWindow,
     .left = 117, .top = -22, .width = 252, .height = 22, .visible = true,
     .backColour = kWhite},
    {.id = C::进度条效果, .name = "进度条效果", .kind = K::Label, .parent = C::进度效果,
     .left = 1, .top = 1, .width = 250, .height = 20, .visible = true},
    {.id = C::完成打开, .name = "完成打开", .kind = K::PicBtn, .parent = kWindow,
     .left = 118, .top = 186, .width = 250, .height = 70, .visible = false,
     .pictures = {"FINISH_NORMAL", "FINISH_HOVER"}},
    {.id = C::ZIP压缩1, .name = "ZIP压缩1", .kind = K::ZipArchive, .parent = kWindow},
    {.id = C::浏览, .name = "浏览", .kind = K::PicBtn, .parent = C::外形框2,
     .left = 256, .top = 97, .width = 50, .height = 22, .visible = true,
     .pictures = {"BROWSE_NORMAL", "BROWSE_HOVER"}},
    {.id = C::透明标签10, .name = "透明标签10", .kind = K::TransLabel, .parent = C::外形框2,
     .left = 72, .top = 152, .width = 224, .height = 24, .visible = true,
     .text = "", .textColour = kWhite},
    {.id = C::透明标签11, .name = "透明标签11", .kind = K::TransLabel, .parent = C::外形框2,
     .left = 72, .top = 128, .width = 224, .height = 24, .visible = true,
     .text = "", .textColour = kWhite},
    {.id = C::透明标签7, .name = "透明标签7", .kind = K::TransLabel, .parent = C::外形框2,
     .left = 8, .top = 56, .width = 104, .height = 32, .visible = true,
     .text = texts::kLocationPrompt, .textColour = kWhite},
    {.id = C::编辑框2, .name = "编辑框2", .kind = K::EditBox, .parent = C::外形框2,
     .left = 8, .top = 96, .width = 240, .height = 24, .visible = true,
     .text = "", .textColour = Rgb(0, 0, 128), .backColour = kWhite, .style = kStaticEdge},
    {.id = C::透明标签8, .name = "透明标签8", .kind = K::TransLabel, .parent = C::外形框2,
     .left = 8, .top = 128, .width = 56, .height = 24, .visible = true,
     .text = texts::kFreeSpaceCaption, .textColour = kWhite},
    {.id = C::透明标签9, .name = "透明标签9", .kind = K::TransLabel, .parent = C::外形框2,
     .left = 8, .top = 152, .width = 56, .height = 24, .visible = true,
     .text = texts::kTotalSpaceCaption, .textColour = kWhite},
    {.id = C::透明标签6, .name = "透明标签6", .kind = K::TransLabel, .parent = C::外形框2,
     .left = 8, .top = 32, .width = 104, .height = 32, .visible = true,
     .text = texts::kValidPathHint, .textColour = kWhite},
    {.id = C::透明标签5, .name = "透明标签5", .kind = K::TransLabel, .parent = C::外形框2,
     .left = 8, .top = 8, .width = 100, .height = 24, .visible = true,
     .text = texts::kLocationHeading, .font = kHei16, .textColour = kWhite},
    {.id = C::外形框2, .name = "外形框2", .kind = K::ShapeBox, .parent = kWindow,
     .left = 32, .top = -244, .width = 326, .height = 232, .visible = true,
     .backColour = kPanelGreen},
    {.id = C::时钟2, .name = "时钟2", .kind = K::Timer, .parent = kWindow},
    {.id = C::下一步, .name = "下一步", .kind = K::PicBtn, .parent = kWindow,
     .left = 371, .top = 287, .width = 110, .height = 40, .visible = true,
     .pictures = {"NEXT_NORMAL", "NEXT_HOVER"}},
    {.id = C::透明标签3, .name = "透明标签3", .kind = K::TransLabel, .parent = C::外形框1,
     .left = 15, .top = 56, .width = 285, .height = 120, .visible = true,
     .text = texts::kWelcomeText, .font = kSong15, .textColour = kWhite, .style = kWordWrap},
    {.id = C::透明标签4, .name = "透明标签4", .kind = K::TransLabel, .parent = C::外形框1,
     .left = 8, .top = 8, .width = 304, .height = 32, .visible = true,
     .text = texts::kWelcomeHeading, .font = kHei19, .textColour = kWhite},
    {.id = C::外形框1, .name = "外形框1", .kind = K::ShapeBox, .parent = kWindow,
     .left = 32, .top = 96, .width = 326, .height = 232, .visible = true,
     .backColour = kPanelGreen},
    {.id = C::透明标签1, .name = "透明标签1", .kind = K::TransLabel, .parent = kWindow,
     .left = 373, .top = 288, .width = 107, .height = 40, .visible = false,
     .text = texts::kCreditText.data(), .textColour = kWhite, .style = kWordWrap},
    {.id = C::时钟1, .name = "时钟1", .kind = K::Timer, .parent = kWindow},
    {.id = C::编辑框1, .name = "编辑框1", .kind = K::EditBox, .parent = kWindow,
     .left = 32, .top = -244, .width = 326, .height = 232, .visible = true,
     .font = kSong15, .textColour = kWhite, .backColour = kPanelGreen, .style = kMultiLine | kPlainBorder},
    {.id = C::关闭, .name = "关闭", .kind = K::PicBtn, .parent = kWindow,
     .left = 470, .top = 4, .width = 24, .height = 24, .visible = true,
     .pictures = {"CLOSE_NORMAL", "CLOSE_HOVER"}},
    {.id = C::安装, .name = "安装", .kind = K::PicBtn, .parent = kWindow,
     .left = 371, .top = 287, .width = 110, .height = 40, .visible = true,
     .pictures = {"INSTALL_NORMAL", "INSTALL_HOVER"}},
}};

// PaintBackground tiles the background picture over the 500 by 350 client area rather than
// stretching it.
constexpr WindowLook kWindowLook{.title = texts::kWindowTitle, .width = 500, .height = 350,
                                 .backgroundPicture = "BACKGROUND", .icon = "#1"};

// What the table promises the code that builds the window, checked here so
// that a row put in the wrong place or a wrong kind fails the build.
consteval bool RowsFollowControlOrder() {
  // A row that is inserted, dropped or swapped fails here, rather than letting properties reach
  // the wrong control.
  for (int i = 0; i < kControlCount; ++i)
    if (kLayout[i].id != ControlAt(i)) return false;
  return true;
}
static_assert(RowsFollowControlOrder(), "row i of the layout must describe control i of ControlId");

consteval bool ParentsAreContainersOnTheWindow() {
  for (const ControlRow& row : kLayout) {
    if (!row.parent) continue;
    // Looking up the parent's row by ControlIndex gives the right row only because the order check
    // above holds.
    const ControlRow& parent = kLayout[ControlIndex(*row.parent)];
    if (parent.kind != K::ShapeBox && parent.kind != K::PicBox) return false;
    // Only one level of nesting is allowed. BuildControls relies on this when it creates the
    // window's own children before the panels' children.
    if (parent.parent != kWindow) return false;
  }
  return true;
}
static_assert(ParentsAreContainersOnTheWindow(), "a control's parent must be a panel or the strip, lying on the window");

consteval bool PicturesBelongToPictureButtons() {
  for (const ControlRow& row : kLayout) {
    // A picture button needs both slots and every other kind must have neither, so a half-filled
    // row fails either way.
    const bool filled = row.pictures.normal && row.pictures.hover;
    const bool empty = !row.pictures.normal && !row.pictures.hover;
    if (row.kind == K::PicBtn ? !filled : !empty) return false;
  }
  return true;
}
static_assert(PicturesBelongToPictureButtons(), "every picture button has a normal and a hover picture, nothing else has any");

consteval bool InvisibleComponentsHaveNoPlace() {
  for (const ControlRow& row : kLayout)
    if (!HasPlaceOnScreen(row.kind) && (row.visible || row.width || row.height || row.parent != kWindow)) return false;
  return true;
}
static_assert(InvisibleComponentsHaveNoPlace(), "timers and the archive component have no place on screen");

// The credit shows each line on one line of the label on Windows.
constexpr int kCreditWidth = kLayout[ControlIndex(C::透明标签1)].width;
// kCreditWidth is the width of 透明标签1's row, 107. Going by the widths that the messages state,
// eight Chinese characters plus one digit measure 8×12+6 = 102 pixels and pass, while nine Chinese
// characters measure 108 and fail.
static_assert(IsOneLine(texts::kCreditName) && IsOneLine(texts::kCreditContact),
              "VARLO_CREDIT_NAME and VARLO_CREDIT_CONTACT are one line each: no line breaks");
static_assert(SimSunLineWidth(texts::kCreditName) <= kCreditWidth,
              "VARLO_CREDIT_NAME is wider than the credit label's 107 pixels in SimSun on Windows "
              "(12 pixels per Chinese character, 6 per digit, Latin letter or sign): shorten it");
static_assert(SimSunLineWidth(texts::kCreditContact) <= kCreditWidth,
              "VARLO_CREDIT_CONTACT is wider than the credit label's 107 pixels in SimSun on Windows "
              "(12 pixels per Chinese character, 6 per digit, Latin letter or sign): shorten it");

}  // namespace

// These accessors return references into the constant table, which stay valid for the whole
// program.
const WindowLook& WizardWindowLook() { return kWindowLook; }
const std::array<ControlRow, kControlCount>& WindowLayout() { return kLayout; }
// The order check guarantees that this index is the row of `id`.
const ControlRow& RowOf(ControlId id) { return kLayout[ControlIndex(id)]; }

// Label here is the progress strip's fill. Picture buttons, transparent labels, edit boxes, timers
// and the archive give false.
bool PressMovesWindow(ControlKind kind) {
  return kind == K::ShapeBox || kind == K::PicBox || kind == K::Label;
}
