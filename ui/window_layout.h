#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ui/control_id.h"

// The wizard window described as data: the window's own settings and one row
// per control, in control order. Start-up builds the window from this table once.

enum class ControlKind { PicBtn, TransLabel, ShapeBox, EditBox, PicBox, Label, Timer, ZipArchive };

constexpr uint32_t Rgb(int r, int g, int b) {
  return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}

struct FontStyle {
  const char* face = nullptr;  // nullptr: the platform's default GUI font
  int pixelHeight = 0;
};

enum ControlStyle : unsigned {
  kStyleNone = 0,
  kWordWrap = 1u << 0,      // TransLabel: wrapped from the top; otherwise one line centred vertically
  kMultiLine = 1u << 1,     // EditBox: multi-line, wrapped at the box's width, vertical scroll bar
  kPlainBorder = 1u << 2,   // EditBox: one-pixel border (WS_BORDER)
  kStaticEdge = 1u << 3,    // EditBox: thin sunken edge (WS_EX_STATICEDGE)
};

// Skin resource names of a picture button's two filled slots.
struct ButtonPictures {
  const char* normal = nullptr;
  const char* hover = nullptr;
};

// A control's parent: the wizard window itself, or one of its panels.
using ParentControl = std::optional<ControlId>;
inline constexpr ParentControl kWindow = std::nullopt;

struct ControlRow {
  ControlId id;
  const char* name;  // GBK; also the window text of a picture button
  ControlKind kind;
  ParentControl parent;
  int left = 0, top = 0, width = 0, height = 0;  // in the parent's client area
  bool visible = false;
  const char* text = nullptr;  // initial text of a label or edit box
  FontStyle font{};
  uint32_t textColour = 0;
  uint32_t backColour = 0;
  ButtonPictures pictures{};
  unsigned style = kStyleNone;
};

struct WindowLook {
  const char* title;
  int width, height;
  const char* backgroundPicture;
  const char* icon;
};

constexpr uint32_t kPanelGreen = Rgb(128, 224, 0);
constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kFillStart = Rgb(144, 0, 255);
constexpr uint32_t kFillEnd = Rgb(95, 0, 189);

const WindowLook& WizardWindowLook();
const std::array<ControlRow, kControlCount>& WindowLayout();
const ControlRow& RowOf(ControlId id);

// Which controls a left-button press drags the whole window on: the background
// (no control), panels, the progress strip and its fill.
bool PressMovesWindow(ControlKind kind);
constexpr bool HasPlaceOnScreen(ControlKind kind) {
  return kind != ControlKind::Timer && kind != ControlKind::ZipArchive;
}
