/*
 * Writes a design to Current.qvx in the test directory and reads it back: a whole file gives the
 * same bytes again, a missing one gives no design, and a cut one gives none and is moved to a
 * .damaged- name reported in keptAs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../common/Designs.h"
#include "Fixtures.h"
#include "model/LastDesign.h"
#include "model/Design.h"
#include "model/Stream.h"
#include "kinds/KindTable.h"

class LastDesignTest : public CoreTest {};

// What was on screen at the end comes back the same, labels included.
TEST_F(LastDesignTest, ComesBackBitForBit) {
  auto d = CreateDesign(12);
  ASSERT_TRUE(d);
  d->DesignName = "Unsaved work";
  d->AreaLeft = 2.5L;
  d->Labels.Append(std::make_unique<TextLabel>()).LabelText = "Title";
  ASSERT_TRUE(WriteLastDesign(*d));
  const LastDesign last = ReadLastDesign();
  ASSERT_TRUE(last.design);
  EXPECT_EQ(DesignBytes(*last.design), DesignBytes(*d));
  EXPECT_EQ(last.keptAs, "");
  // Beside the other data files, which it leaves alone.
  EXPECT_EQ(NamesIn(dir_), std::vector<std::string>{"Current.qvx"});
}

TEST_F(LastDesignTest, MissingOrDamaged) {
  LastDesign none = ReadLastDesign();
  EXPECT_FALSE(none.design);
  EXPECT_EQ(none.keptAs, "");

  auto d = CreateDesign(0);
  ASSERT_TRUE(WriteLastDesign(*d));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(dir_ + "/Current.qvx", bytes));
  // The file is left empty, cut near its start, and cut by only its last byte.
  for (const size_t cut : {size_t{0}, size_t{5}, bytes.size() - 1}) {
    SCOPED_TRACE(cut);
    // The temporary stream empties the old file on opening and closes at the end of the statement,
    // so ReadLastDesign finds exactly the first cut bytes on disk.
    std::ofstream(dir_ + "/Current.qvx", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(cut));
    const LastDesign damaged = ReadLastDesign();
    EXPECT_FALSE(damaged.design);
    EXPECT_NE(damaged.keptAs.find("Current.qvx.damaged-"), std::string::npos) << damaged.keptAs;
    EXPECT_FALSE(FileExists(dir_ + "/Current.qvx"));
    std::remove(damaged.keptAs.c_str());
  }
}
