#include "ui/window_layout.h"

namespace {

using K = ControlKind;
using C = ControlId;

constexpr FontStyle kGuiFont{};
constexpr FontStyle kHei16{"黑体", 16};
constexpr FontStyle kHei19{"黑体", 19};
constexpr FontStyle kSong15{"宋体", 15};
constexpr uint32_t kNone = 0;

constexpr const char* kWelcomeText =
    "向导将引导你完成“Varlo房产中介系统网络版”的安装进程\r\n\r\n"
    "建议您在安装本程序之前退出其它所有运行中的程序。\r\n\r\n";
constexpr const char* kCreditText = "作者：王志伟\r\n电话：13957112345";

// Control order; window children are listed with childOfWindow = true.
const std::array<ControlRow, kControlCount> kLayout = {{
    {C::进度效果, "进度效果", K::PicBox, true, C::进度效果, 117, -22, 252, 22, true, nullptr, kGuiFont, kNone, kWhite, nullptr, nullptr, kStyleNone},
    {C::进度条效果, "进度条效果", K::Label, false, C::进度效果, 1, 1, 250, 20, true, nullptr, kGuiFont, kNone, kNone, nullptr, nullptr, kStyleNone},
    {C::完成打开, "完成打开", K::PicBtn, true, C::完成打开, 118, 186, 250, 70, false, nullptr, kGuiFont, kNone, kNone, "FINISH_NORMAL", "FINISH_HOVER", kStyleNone},
    {C::ZIP压缩1, "ZIP压缩1", K::ZipArchive, true, C::ZIP压缩1, 0, 0, 0, 0, false, nullptr, kGuiFont, kNone, kNone, nullptr, nullptr, kStyleNone},
    {C::浏览, "浏览", K::PicBtn, false, C::外形框2, 256, 97, 50, 22, true, nullptr, kGuiFont, kNone, kNone, "BROWSE_NORMAL", "BROWSE_HOVER", kStyleNone},
    {C::透明标签10, "透明标签10", K::TransLabel, false, C::外形框2, 72, 152, 224, 24, true, "", kGuiFont, kWhite, kNone, nullptr, nullptr, kStyleNone},
    {C::透明标签11, "透明标签11", K::TransLabel, false, C::外形框2, 72, 128, 224, 24, true, "", kGuiFont, kWhite, kNone, nullptr, nullptr, kStyleNone},
    {C::透明标签7, "透明标签7", K::TransLabel, false, C::外形框2, 8, 56, 104, 32, true, "选择“安装路径”", kGuiFont, kWhite, kNone, nullptr, nullptr, kStyleNone},
    {C::编辑框2, "编辑框2", K::EditBox, false, C::外形框2, 8, 96, 240, 24, true, "", kGuiFont, Rgb(0, 0, 128), kWhite, nullptr, nullptr, kStaticEdge},
    {C::透明标签8, "透明标签8", K::TransLabel, false, C::外形框2, 8, 128, 56, 24, true, "可用空间：", kGuiFont, kWhite, kNone, nullptr, nullptr, kStyleNone},
    {C::透明标签9, "透明标签9", K::TransLabel, false, C::外形框2, 8, 152, 56, 24, true, "总 空 间：", kGuiFont, kWhite, kNone, nullptr, nullptr, kStyleNone},
    {C::透明标签6, "透明标签6", K::TransLabel, false, C::外形框2, 8, 32, 104, 32, true, "必须输入有效路径", kGuiFont, kWhite, kNone, nullptr, nullptr, kStyleNone},
    {C::透明标签5, "透明标签5", K::TransLabel, false, C::外形框2, 8, 8, 100, 24, true, "选择安装路径", kHei16, kWhite, kNone, nullptr, nullptr, kStyleNone},
    {C::外形框2, "外形框2", K::ShapeBox, true, C::外形框2, 32, -244, 326, 232, true, nullptr, kGuiFont, kNone, kPanelGreen, nullptr, nullptr, kStyleNone},
    {C::时钟2, "时钟2", K::Timer, true, C::时钟2, 0, 0, 0, 0, false, nullptr, kGuiFont, kNone, kNone, nullptr, nullptr, kStyleNone},
    {C::下一步, "下一步", K::PicBtn, true, C::下一步, 371, 287, 110, 40, true, nullptr, kGuiFont, kNone, kNone, "NEXT_NORMAL", "NEXT_HOVER", kStyleNone},
    {C::透明标签3, "透明标签3", K::TransLabel, false, C::外形框1, 15, 56, 285, 120, true, kWelcomeText, kSong15, kWhite, kNone, nullptr, nullptr, kWordWrap},
    {C::透明标签4, "透明标签4", K::TransLabel, false, C::外形框1, 8, 8, 304, 32, true, "欢迎使用“Varlo软件”安装向导", kHei19, kWhite, kNone, nullptr, nullptr, kStyleNone},
    {C::外形框1, "外形框1", K::ShapeBox, true, C::外形框1, 32, 96, 326, 232, true, nullptr, kGuiFont, kNone, kPanelGreen, nullptr, nullptr, kStyleNone},
    {C::透明标签1, "透明标签1", K::TransLabel, true, C::透明标签1, 373, 288, 107, 40, false, kCreditText, kGuiFont, kWhite, kNone, nullptr, nullptr, kWordWrap},
    {C::时钟1, "时钟1", K::Timer, true, C::时钟1, 0, 0, 0, 0, false, nullptr, kGuiFont, kNone, kNone, nullptr, nullptr, kStyleNone},
    {C::编辑框1, "编辑框1", K::EditBox, true, C::编辑框1, 32, -244, 326, 232, true, nullptr, kSong15, kWhite, kPanelGreen, nullptr, nullptr, kMultiLine | kPlainBorder},
    {C::关闭, "关闭", K::PicBtn, true, C::关闭, 470, 4, 24, 24, true, nullptr, kGuiFont, kNone, kNone, "CLOSE_NORMAL", "CLOSE_HOVER", kStyleNone},
    {C::安装, "安装", K::PicBtn, true, C::安装, 371, 287, 110, 40, true, nullptr, kGuiFont, kNone, kNone, "INSTALL_NORMAL", "INSTALL_HOVER", kStyleNone},
}};

const WindowLook kWindow{"Varlo软件-Varlo房产中介系统", 500, 350, "BACKGROUND", "#1"};

}  // namespace

const WindowLook& WizardWindowLook() { return kWindow; }
const std::array<ControlRow, kControlCount>& WindowLayout() { return kLayout; }
const ControlRow& RowOf(ControlId id) { return kLayout[ControlIndex(id)]; }

bool PressMovesWindow(ControlKind kind) {
  return kind == K::ShapeBox || kind == K::PicBox || kind == K::Label;
}

bool HasPlaceOnScreen(ControlKind kind) { return kind != K::Timer && kind != K::ZipArchive; }
