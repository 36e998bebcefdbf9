#pragma once

// The wizard's controls, in control order (creation order; it also fixes the
// stacking: a control lies above every later sibling). The value is the
// control's window id, stable across runs.
enum class ControlId : int {
  进度效果 = 101,
  进度条效果,
  完成打开,
  ZIP压缩1,
  浏览,
  透明标签10,
  透明标签11,
  透明标签7,
  编辑框2,
  透明标签8,
  透明标签9,
  透明标签6,
  透明标签5,
  外形框2,
  时钟2,
  下一步,
  透明标签3,
  透明标签4,
  外形框1,
  透明标签1,
  时钟1,
  编辑框1,
  关闭,
  安装,
};

constexpr int kFirstControlId = static_cast<int>(ControlId::进度效果);
constexpr int kControlCount = 24;

constexpr int ControlIndex(ControlId id) { return static_cast<int>(id) - kFirstControlId; }
constexpr ControlId ControlAt(int index) { return static_cast<ControlId>(kFirstControlId + index); }

static_assert(ControlIndex(ControlId::安装) + 1 == kControlCount, "kControlCount counts every control");
