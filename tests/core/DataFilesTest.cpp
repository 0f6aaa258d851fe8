/*
 * Checks, on real files in the test directory, that a damaged data file is renamed aside under a
 * time-stamped name with its bytes intact, and that a failed atomic write leaves the old file in
 * place. The start-up test follows the order the code needs: read settings and designs, pass both
 * results to KeepDamagedDataFiles, and only then write. Writing first would put new content under
 * the name that still holds the damaged bytes. The settings and SavedDesigns are globals that
 * outlive a single test, so they are put back to a known state around their use.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "../common/Files.h"
#include "Fixtures.h"
#include "model/DataFiles.h"
#include "model/DesignList.h"

namespace {
void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string Get(const std::string& path) { return Slurp(path); }
}  // namespace

class DataFilesTest : public CoreTest {
 protected:
  // Write permission comes back first: a failed assertion can leave a test while the directory is
  // still 0500, and nothing in it could then be removed.
  void TearDown() override {
    ::chmod(dir_.c_str(), 0700);
    SavedDesigns.Clear();
    CoreTest::TearDown();
  }
  std::string In(const std::string& name) const { return dir_ + "/" + name; }
};

TEST_F(DataFilesTest, RenamesWithLocalTimeStamp) {
  const std::string path = In("Config.qvx");
  Put(path, "garbage");
  // The clock is read on both sides of the call because the second may change in between; the
  // stamp must lie between the two readings.
  const std::time_t before = std::time(nullptr);
  const std::string kept = KeepDamagedFile(path);
  const std::time_t after = std::time(nullptr);

  std::smatch m;
  // The group captures only the stamp, which m[1] compares below. The path goes into the pattern
  // unescaped, so its dots match any character.
  ASSERT_TRUE(std::regex_match(kept, m, std::regex(path + R"(\.damaged-(\d{8}-\d{6}))"))) << kept;
  std::tm tm {};
  ::localtime_r(&before, &tm);
  char lo[32], hi[32];
  std::strftime(lo, sizeof lo, "%Y%m%d-%H%M%S", &tm);
  ::localtime_r(&after, &tm);
  std::strftime(hi, sizeof hi, "%Y%m%d-%H%M%S", &tm);
  // Year first and zero-padded to a fixed width, the stamps sort as text in time order:
  // 20261222-101009 comes before 20261222-101010.
  EXPECT_GE(m[1].str(), std::string(lo));
  EXPECT_LE(m[1].str(), std::string(hi));
  EXPECT_FALSE(Exists(path));
  EXPECT_EQ(Get(kept), "garbage");
}

TEST_F(DataFilesTest, NeverReplacesAnEarlierCopy) {
  const std::string path = In("PersoPap.qvx");
  std::vector<std::string> kept;
  // Within one second the stamp repeats: each copy needs its own counter.
  for (const char* text : {"first", "second", "third"}) {
    // The previous round renamed the file away, so it is written anew each time.
    Put(path, text);
    kept.push_back(KeepDamagedFile(path));
    ASSERT_FALSE(kept.back().empty());
  }
  // A stamp can cross a second boundary between calls; each name must still be distinct and hold its own bytes.
  EXPECT_NE(kept[0], kept[1]);
  EXPECT_NE(kept[1], kept[2]);
  EXPECT_NE(kept[0], kept[2]);
  EXPECT_EQ(Get(kept[0]), "first");
  EXPECT_EQ(Get(kept[1]), "second");
  EXPECT_EQ(Get(kept[2]), "third");
}

TEST_F(DataFilesTest, CounterWhenStampedNameIsTaken) {
  const std::string path = In("Config.qvx");
  Put(path, "new");
  // Occupy the stamped names of this second and the next two.
  std::vector<std::string> occupied;
  const std::time_t now = std::time(nullptr);
  for (int s = 0; s < 3; ++s) {
    const std::time_t t = now + s;
    std::tm tm {};
    ::localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    occupied.push_back(path + ".damaged-" + buf);
    Put(occupied.back(), "old");
  }
  const std::string kept = KeepDamagedFile(path);
  ASSERT_FALSE(kept.empty());
  // The first counter tried is 1, added after the stamp: Config.qvx.damaged-20261222-101010-1 when
  // the name without it exists.
  EXPECT_TRUE(std::regex_match(kept, std::regex(path + R"(\.damaged-\d{8}-\d{6}-1)"))) << kept;
  EXPECT_EQ(Get(kept), "new");
  for (const std::string& o : occupied) EXPECT_EQ(Get(o), "old") << o;
}

TEST_F(DataFilesTest, FailuresGiveEmpty) {
  EXPECT_EQ(KeepDamagedFile(In("missing.qvx")), "");
  EXPECT_EQ(KeepDamagedFile(""), "");
  // The skip leaves the test here, so as root only the two checks above count.
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores directory permissions";
  const std::string path = In("Config.qvx");
  Put(path, "x");
  // Renaming needs write permission on the directory, not on the file; 0500 still lets the file be
  // read.
  ASSERT_EQ(::chmod(dir_.c_str(), 0500), 0);
  EXPECT_EQ(KeepDamagedFile(path), "");
  // False says the settings could not be read, so their file is the one to be moved; the failure
  // is reported by the flag.
  EXPECT_TRUE(KeepDamagedDataFiles(false, true).settingsKeepFailed);
  ::chmod(dir_.c_str(), 0700);
  EXPECT_EQ(Get(path), "x");
}

// The start-up sequence: a damaged file is moved aside, a good or missing one is left alone.
TEST_F(DataFilesTest, StartUpKeepsOnlyTheDamagedFiles) {
  struct CliCase {
    std::optional<std::string> config, designs;  // nullopt: no file
    bool settingsKept, designsKept;
  };
  ResetSettings();
  const std::vector<uint8_t> goodConfig = SettingsFileBytes();
  // An empty list still gives a well-formed file, which stands for the good designs file.
  const std::vector<uint8_t> goodDesigns = DesignList().FileBytes();
  const std::string good1(goodConfig.begin(), goodConfig.end()), good2(goodDesigns.begin(), goodDesigns.end());
  const CliCase cases[] = {
      {std::nullopt, std::nullopt, false, false},
      {good1, good2, false, false},
      {"bad", std::nullopt, true, false},
      {good1, "bad", false, true},
      {"bad", "bad", true, true},
  };
  for (const CliCase& c : cases) {
    // Empties the directory but keeps it, so copies kept by the previous case cannot satisfy this
    // one.
    std::system(("rm -rf '" + dir_ + "'/*").c_str());
    if (c.config) Put(In(ConfigFileName), *c.config);
    if (c.designs) Put(In(SavedDesignsFileName), *c.designs);
    const bool settingsOk = ReadSettings();
    const bool designsOk = LoadSavedDesigns();
    const DamagedFile d = KeepDamagedDataFiles(settingsOk, designsOk);
    SCOPED_TRACE(std::string(c.config ? (*c.config == "bad" ? "bad" : "good") : "-") + " / " +
                 (c.designs ? (*c.designs == "bad" ? "bad" : "good") : "-"));
    EXPECT_EQ(!d.settingsKept.empty(), c.settingsKept);
    EXPECT_EQ(!d.designsKept.empty(), c.designsKept);
    EXPECT_FALSE(d.settingsKeepFailed || d.designsKeepFailed);
    EXPECT_EQ(d.Any(), c.settingsKept || c.designsKept);
    if (c.settingsKept) {
      // Searching backwards from position 0 can only match at the start, so this is a prefix test.
      EXPECT_EQ(d.settingsKept.rfind(In(ConfigFileName) + ".damaged-", 0), 0u) << d.settingsKept;
      EXPECT_EQ(Get(d.settingsKept), "bad");
      EXPECT_FALSE(Exists(In(ConfigFileName)));
    } else if (c.config) {
      EXPECT_EQ(Get(In(ConfigFileName)), *c.config);
    }
    if (c.designsKept) {
      EXPECT_EQ(Get(d.designsKept), "bad");
      EXPECT_FALSE(Exists(In(SavedDesignsFileName)));
    }
    // The next writes now go to fresh files and the kept copy stays.
    ASSERT_TRUE(WriteSettings());
    ASSERT_TRUE(WriteSavedDesigns());
    if (c.settingsKept) {
      EXPECT_EQ(Get(d.settingsKept), "bad");
    }
  }
}

// Each way an atomic write can fail leaves the old file as it was and no temporary file.
TEST_F(DataFilesTest, AtomicWriteFailuresKeepTheOldFile) {
  // Far more than the 100 bytes allowed in the write case, so that write cannot complete.
  const std::vector<uint8_t> bytes(4096, 'n');
  struct CliCase {
    const char* name;
    const char* message;
  } const cases[] = {
      {"create", "cannot create"},    // the parent is a regular file
      {"write", "cannot write"},      // the disk fills half-way
      {"replace", "cannot replace"},  // the target is a directory
  };
  for (const CliCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::system(("rm -rf '" + dir_ + "'/*").c_str());
    std::string target = In("PersoPap.qvx");
    Put(target, "old");
    std::string err;
    bool wrote = true;
    if (std::string(c.name) == "create") {
      wrote = AtomicWriteFile(target + "/inside", bytes, &err);
    } else if (std::string(c.name) == "write") {
      const FileSizeLimit limit(100);
      wrote = AtomicWriteFile(target, bytes, &err);
    } else {
      target = In("Config.qvx");
      ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
      wrote = AtomicWriteFile(target, bytes, &err);
    }
    EXPECT_FALSE(wrote);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    // In the replace case this file is a bystander, as the target there is the directory
    // Config.qvx.
    EXPECT_EQ(Get(In("PersoPap.qvx")), "old");
    const std::vector<std::string> left = NamesIn(dir_);
    // The replace case leaves two names, PersoPap.qvx and the directory Config.qvx; the others
    // leave PersoPap.qvx alone.
    EXPECT_EQ(left.size(), std::string(c.name) == "replace" ? 2u : 1u);
    // A temporary is named after its target with a dot and a suffix, as in PersoPap.qvx.x1Y2z3,
    // while the finished names end in .qvx with no further dot.
    for (const std::string& n : left) EXPECT_EQ(n.find(".qvx."), std::string::npos) << n;
  }
}
