#pragma once

// The picture button's state machine, apart from the window that hosts it.
enum class PicBtnState { Normal, Hover, Pressed };

struct PicBtnEvent {
  enum Kind { MouseMove, LeftDown, LeftDoubleClick, LeftUp } kind;
  bool overButton;      // the pointer is over the button and no other window lies above it
  bool leftButtonDown;  // for MouseMove: the left button is held
};

struct PicBtnOutcome {
  PicBtnState state;
  bool capture = false;         // capture the mouse (to learn when the pointer leaves)
  bool releaseCapture = false;
  bool click = false;           // run the click event, after repainting
};

PicBtnOutcome NextPicBtnState(PicBtnState current, const PicBtnEvent& event);

// Which picture slot to show: the hover and pressed slots fall back to the
// normal picture when empty.
enum class PicSlot { Normal, Hover, Pressed };
PicSlot PictureFor(PicBtnState state, bool hoverFilled, bool pressedFilled);
