/*
 * Checks the pure clamping and timer rules that ControlProperties implementations, FakeControls
 * among them, apply to every write.
 */
#include <gtest/gtest.h>

#include "ui/property_rules.h"

TEST(PropertyRules, PositionsAndSizesAreClamped) {
  struct Case { int in, position, size; };
  // Positions are clamped to the range -32627 to 32627. Sizes are clamped to 0 to 32627, so -5
  // becomes 0 while 250 stays 250.
  const Case cases[] = {
      {-40000, -32627, 0}, {-32628, -32627, 0}, {-32627, -32627, 0}, {-5, -5, 0},
      {0, 0, 0},           {250, 250, 250},     {32627, 32627, 32627}, {32628, 32627, 32627},
      {40000, 32627, 32627},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampPosition(c.in), c.position) << c.in;
    EXPECT_EQ(ClampSize(c.in), c.size) << c.in;
  }
}

// Negative periods become 0, which stops the timer. A write restarts the timer only when the new
// period is positive and differs from the old one.
TEST(PropertyRules, TimerPeriodWrites) {
  EXPECT_EQ(NormalisePeriod(-3), 0);
  EXPECT_EQ(NormalisePeriod(10), 10);
  EXPECT_TRUE(PeriodWriteRestarts(0, 10));    // stopped -> started
  EXPECT_FALSE(PeriodWriteRestarts(10, 10));  // same period: not restarted
  EXPECT_TRUE(PeriodWriteRestarts(10, 20));   // new period: restarted
  EXPECT_FALSE(PeriodWriteRestarts(10, 0));   // stop
  EXPECT_FALSE(PeriodWriteRestarts(10, -1));  // negative counts as stop
}
