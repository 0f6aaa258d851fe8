#pragma once
// Where the two data files live, and how they are read and written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// $TESSELOR_HOME, else $XDG_CONFIG_HOME/tesselor, else ~/.config/tesselor;
// with a trailing '/'. Not created: reading needs no directory.
std::string DataDir();
// Creates DataDir() when missing, before a file is written there; false with
// the reason when it cannot be made or something else than a directory is there.
bool EnsureDataDir(std::string* err = nullptr);
// "" when DataDir() is a directory or nothing is there yet; else why it cannot serve.
std::string DataDirProblem();
// Overrides DataDir() for this process (the renderer's --home, tests).
void SetDataDir(const std::string& dir);

// Anything at path (a file that cannot be read included).
bool FileExists(const std::string& path);
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);
// Writes a temporary file beside path, syncs it and renames it over path.
// On failure path is untouched, no temporary is left and err says which step
// failed and the system's reason.
bool AtomicWriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* err = nullptr);
// The same for a file made in pieces, too large to hold in memory: Open, Write
// (WriteAt fills in what is known only at the end), Commit. Any failure, or
// the object's end without a Commit, removes the temporary.
class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  bool Open(std::string* err);
  bool Write(const void* data, size_t size, std::string* err);
  bool WriteAt(uint64_t offset, const void* data, size_t size, std::string* err);
  // Empties the temporary, to write it anew.
  bool Restart(std::string* err);
  bool Commit(std::string* err);
  void Abandon();

 private:
  bool Fail(const std::string& what, std::string* err);
  std::string path_, tmp_;
  int fd_ = -1;
  uint64_t end_ = 0;  // where Write goes on
};
// Whether name is one of the temporaries AtomicWriteFile makes for a file named base.
bool IsAtomicTemporaryOf(const std::string& name, const std::string& base);
