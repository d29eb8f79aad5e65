#include <gtest/gtest.h>

#include "frame/menus.h"
#include "support/fixture.h"

namespace {

TEST(MenuRing, LeftFromFilterShowsDirectoryAndRightWraps) {
  Scenario s;
  s.keys({keys::kLeft});
  s.runMenus(static_cast<int>(Menu::Filter));
  EXPECT_EQ(s.text(1, 65, 9), "DIRECTORY");
  EXPECT_EQ(s.text(3, 67, 6), "0 Ende");
}

}  // namespace
