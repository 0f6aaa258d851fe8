#include <gtest/gtest.h>

#include <fstream>
#include <typeinfo>

#include "Fixtures.h"
#include "model/DesignList.h"
#include "model/Stream.h"
#include "kinds/KindTable.h"

namespace {
DesignList WithNames(std::initializer_list<const char*> names) {
  DesignList l;
  auto d = CreateDesign(0);
  for (const char* n : names) l.AddCopy(*d, n);
  return l;
}
}  // namespace

class DesignListTest : public CoreTest {
 protected:
  void TearDown() override {
    SavedDesigns.Clear();
    CoreTest::TearDown();
  }
};

TEST_F(DesignListTest, NextDefaultName) {
  EXPECT_EQ(WithNames({}).NextDefaultName(), "My paper 1");
  EXPECT_EQ(WithNames({"My paper 2", "My paper 7", "my paper 9"}).NextDefaultName(), "My paper 8");
  EXPECT_EQ(WithNames({"My paper x", "My paper", "My paper 3b"}).NextDefaultName(), "My paper 1");
}

TEST_F(DesignListTest, FileRoundTrip) {
  DesignList l = WithNames({"Grid", "Lines"});
  const std::vector<uint8_t> b = l.FileBytes();
  EXPECT_EQ(GetInt32(&b[19]), 2);
  EXPECT_EQ(b[23], 0);   // kind before the design
  EXPECT_EQ(b[24], 0);   // and again as its first field
  DesignList back;
  ASSERT_TRUE(back.Parse(b));
  ASSERT_EQ(back.Count(), 2u);
  EXPECT_EQ(back.SavedDesign(1)->DesignName, "Lines");
  EXPECT_EQ(back.FileBytes(), b);

  SavedDesigns.Parse(b);
  ASSERT_TRUE(WriteSavedDesigns());
  SavedDesigns.Clear();
  ASSERT_TRUE(LoadSavedDesigns());
  EXPECT_EQ(SavedDesigns.Count(), 2u);
}

TEST_F(DesignListTest, DamagedFilesLoadNothing) {
  const std::vector<uint8_t> good = WithNames({"a", "b"}).FileBytes();
  // Count 3 with two complete designs.
  std::vector<uint8_t> b = good;
  PutInt32(&b[19], 3);
  DesignList l = WithNames({"kept"});
  EXPECT_FALSE(l.Parse(b));
  EXPECT_EQ(l.Count(), 1u) << "a refused file leaves the list alone";
  for (size_t n = 0; n < good.size(); ++n)
    EXPECT_FALSE(DesignList().Parse(std::vector<uint8_t>(good.begin(), good.begin() + n))) << n;
  // Count 1 or -1 with two designs after it: writing back what was read would lose the second.
  for (int32_t n : {1, -1}) {
    b = good;
    PutInt32(&b[19], n);
    EXPECT_FALSE(DesignList().Parse(b)) << n;
  }
  b = good;
  PutInt32(&b[19], INT32_MAX);
  EXPECT_FALSE(DesignList().Parse(b));
  b = good;
  b[23] = 50;  // unknown kind
  EXPECT_FALSE(DesignList().Parse(b));
  // A count of zero or less is an empty list.
  b = std::vector<uint8_t>(good.begin(), good.begin() + 23);
  PutInt32(&b[19], -4);
  DesignList empty;
  EXPECT_TRUE(empty.Parse(b));
  EXPECT_EQ(empty.Count(), 0u);

  std::ofstream(dir_ + "/PersoPap.qvx", std::ios::binary).write(reinterpret_cast<const char*>(good.data()), 100);
  EXPECT_FALSE(LoadSavedDesigns());
  EXPECT_EQ(SavedDesigns.Count(), 0u);
}

TEST_F(DesignListTest, AddDeleteReplace) {
  DesignList l = WithNames({"one", "two"});
  auto d = CreateDesign(0);
  Design* c = l.AddCopy(*d, std::string(35, 'z'));
  EXPECT_EQ(c->DesignName.size(), 30u);
  EXPECT_NE(c, d.get());
  l.DeleteDesign(0);
  EXPECT_EQ(l.SavedDesign(0)->DesignName, "two");
  auto r = CreateDesign(0);
  r->DesignName = "three";
  l.ReplaceDesign(0, std::move(r));
  EXPECT_EQ(l.SavedDesign(0)->DesignName, "three");
  EXPECT_EQ(l.Count(), 2u);
}

// One design of every kind in one file: read back whole, none left out, the same bytes.
TEST_F(DesignListTest, EveryKindInOneFile) {
  DesignList l;
  for (int k = 0; k < kKindCount; ++k)
    if (KindBuilt(k)) l.AddCopy(*CreateDesign(k), "Kind " + std::to_string(k));
  ASSERT_EQ(l.Count(), size_t(kKindCount));
  const std::vector<uint8_t> b = l.FileBytes();
  DesignList back;
  ASSERT_TRUE(back.Parse(b));
  EXPECT_TRUE(back.LeftOut().empty());
  ASSERT_EQ(back.Count(), l.Count());
  for (size_t i = 0; i < back.Count(); ++i) {
    EXPECT_EQ(back.SavedDesign(i)->Kind, l.SavedDesign(i)->Kind) << i;
    // The class its kind number makes: the half and quarter circles come back as the full one.
    EXPECT_EQ(typeid(*back.SavedDesign(i)), typeid(*CreateDesign(back.SavedDesign(i)->Kind))) << i;
  }
  EXPECT_EQ(back.FileBytes(), b);
}
