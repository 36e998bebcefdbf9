#include "ui/pic_button_state.h"

PicBtnOutcome NextPicBtnState(PicBtnState current, const PicBtnEvent& event) {
  PicBtnOutcome out{current};
  switch (event.kind) {
    case PicBtnEvent::MouseMove:
      if (event.overButton) {
        out.state = event.leftButtonDown ? PicBtnState::Pressed : PicBtnState::Hover;
        out.capture = true;
      } else {
        out.state = PicBtnState::Normal;
        out.releaseCapture = !event.leftButtonDown;
      }
      break;
    case PicBtnEvent::LeftDown:
      if (event.overButton) {
        out.state = PicBtnState::Pressed;
        out.capture = true;
      }
      break;
    case PicBtnEvent::LeftDoubleClick:
      // A press that follows a click too quickly is not a press; its release
      // still reports a click, so a double click reports two.
      break;
    case PicBtnEvent::LeftUp:
      out.releaseCapture = true;
      if (event.overButton) {
        out.state = PicBtnState::Normal;
        out.click = true;
      }
      break;
  }
  return out;
}

PicSlot PictureFor(PicBtnState state, bool hoverFilled, bool pressedFilled) {
  if (state == PicBtnState::Hover && hoverFilled) return PicSlot::Hover;
  if (state == PicBtnState::Pressed && pressedFilled) return PicSlot::Pressed;
  return PicSlot::Normal;
}
