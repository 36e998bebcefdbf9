/*
 * Checks the UI logic that needs no window: the colour of each column in the progress fill, the
 * picture button's state machine and picture choice, and which layout rows drag the window when
 * pressed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/gradient.h"
#include "ui/pic_button_state.h"
#include "ui/window_layout.h"

TEST(ProgressFill, GradientTruncatesTowardZero) {
  struct Case { int x, width; uint32_t colour; };
  // Each case gives the column, the fill width and the colour expected there. The comments show
  // the per-channel offset truncating toward zero, which is the case at 10 of 20 where flooring
  // would differ.
  const Case cases[] = {
      {0, 250, Rgb(144, 0, 255)},
      {249, 250, Rgb(96, 0, 190)},  // -48.8 and -65.7 truncate to -48 and -65
      {10, 20, Rgb(120, 0, 222)},   // -24.5 -> -24 (flooring would give 119)
      {19, 20, Rgb(98, 0, 193)},    // the whole run fits a 20-pixel fill
      {1, 3, Rgb(128, 0, 233)},
      {0, 1, Rgb(144, 0, 255)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GradientColumnColour(c.x, c.width, kFillStart, kFillEnd), c.colour) << c.x << "/" << c.width;
}

// Each step feeds one event, carrying the event kind and two flags, and checks the resulting state
// and the running count of clicks. A click is reported only on a release while the button shows
// pressed. A release after the pointer has left counts for nothing, and a double click counts as a
// second press.
TEST(PictureButton, ClickSemantics) {
  using E = PicBtnEvent;
  using S = PicBtnState;
  struct Step { E event; S state; bool click; };
  struct Case { const char* name; std::vector<Step> steps; };
  const Case cases[] = {
      {"hover, press, release over",
       {{{E::MouseMove, true, false}, S::Hover, false},
        {{E::LeftDown, true, true}, S::Pressed, false},
        {{E::LeftUp, true, false}, S::Normal, true}}},
      {"release off the button reports nothing",
       {{{E::LeftDown, true, true}, S::Pressed, false},
        {{E::MouseMove, false, true}, S::Normal, false},
        {{E::LeftUp, false, false}, S::Normal, false}}},
      {"moving back over with the button held shows pressed",
       {{{E::LeftDown, true, true}, S::Pressed, false},
        {{E::MouseMove, false, true}, S::Normal, false},
        {{E::MouseMove, true, true}, S::Pressed, false},
        {{E::LeftUp, true, false}, S::Normal, true}}},
      {"a double click reports two clicks",
       {{{E::LeftDown, true, true}, S::Pressed, false},
        {{E::LeftUp, true, false}, S::Normal, true},
        {{E::LeftDoubleClick, true, true}, S::Normal, false},
        {{E::LeftUp, true, false}, S::Normal, true}}},
  };
  for (const Case& c : cases) {
    S state = S::Normal;
    int clicks = 0, expectedClicks = 0;
    for (const Step& step : c.steps) {
      // The state is carried from one step to the next, so each case runs as a sequence starting
      // from Normal.
      const PicBtnOutcome out = NextPicBtnState(state, step.event);
      state = out.state;
      clicks += out.click;
      expectedClicks += step.click;
      EXPECT_EQ(state, step.state) << c.name;
      EXPECT_EQ(clicks, expectedClicks) << c.name;
    }
  }
}

// With the third argument false, a held button shows the normal picture. With the second argument
// false, hovering also falls back to the normal picture.
TEST(PictureButton, HeldButtonShowsNormalPictureWithoutPressedSlot) {
  EXPECT_EQ(PictureFor(PicBtnState::Pressed, true, false), PicSlot::Normal);
  EXPECT_EQ(PictureFor(PicBtnState::Hover, true, false), PicSlot::Hover);
  EXPECT_EQ(PictureFor(PicBtnState::Hover, false, false), PicSlot::Normal);
  EXPECT_EQ(PictureFor(PicBtnState::Pressed, true, true), PicSlot::Pressed);
}

// Only the first four controls listed move the window when pressed; pressing any of the others
// leaves it in place.
TEST(WindowLayout, WhichPressesMoveTheWindow) {
  struct Case { ControlId id; bool moves; };
  const Case cases[] = {
      {ControlId::外形框1, true},    {ControlId::外形框2, true},  {ControlId::进度效果, true},
      {ControlId::进度条效果, true}, {ControlId::透明标签3, false}, {ControlId::编辑框1, false},
      {ControlId::编辑框2, false},   {ControlId::下一步, false},  {ControlId::浏览, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PressMovesWindow(RowOf(c.id).kind), c.moves) << RowOf(c.id).name;
}
