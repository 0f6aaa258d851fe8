/*
 * Finds and creates the program's data directory, and reads and replaces whole files. AtomicFile
 * writes to a temporary file beside the target and renames it over the target in Commit, so a
 * reader sees the old content or the new, never a mixture. Its calls go in the order Open, then
 * writes or Restart, then Commit; a failure at any step, or destruction before Commit, removes the
 * temporary file.
 */
#include "model/DataDir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {
std::string gOverride;

std::string WithSlash(std::string d) {
  if (d.empty() || d.back() != '/') d += '/';
  return d;
}

// Makes each parent in turn: "/a/b/" tries "/a", "/a/b" and "/a/b/". Results are ignored because
// existing directories fail too; EnsureDataDir checks the outcome with stat.
void MakeDirs(const std::string& dir) {
  for (size_t i = 1; i <= dir.size(); ++i)
    if (i == dir.size() || dir[i] == '/') ::mkdir(dir.substr(0, i).c_str(), 0700);
}

// mkstemp's six letters.
constexpr char kTempSuffix[] = ".XXXXXX";

std::string DirOf(const std::string& path) {
  const size_t s = path.rfind('/');
  return s == std::string::npos ? "." : path.substr(0, s + 1);
}
}  // namespace

// An empty dir drops the override, so the environment decides again.
void SetDataDir(const std::string& dir) { gOverride = dir.empty() ? "" : WithSlash(dir); }

std::string DataDir() {
  std::string dir;
  if (!gOverride.empty()) {
    dir = gOverride;
  } else if (const char* h = std::getenv("TESSELOR_HOME"); h && *h) {
    dir = WithSlash(h);
  } else if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) {
    dir = WithSlash(x) + "tesselor/";
  } else {
    const char* home = std::getenv("HOME");
    dir = WithSlash(home && *home ? home : ".") + ".config/tesselor/";
  }
  return dir;
}

std::string DataDirProblem() {
  std::string dir = DataDir();
  if (dir.size() > 1) dir.pop_back();  // the trailing '/' would hide what is there
  struct stat st {};
  // A directory that does not exist yet is no problem, since EnsureDataDir can make it.
  if (::stat(dir.c_str(), &st) != 0) return errno == ENOENT ? "" : dir + ": " + std::strerror(errno);
  return S_ISDIR(st.st_mode) ? "" : dir + " is not a directory";
}

bool EnsureDataDir(std::string* err) {
  const std::string dir = DataDir();
  MakeDirs(dir);
  struct stat st {};
  const bool there = ::stat(dir.c_str(), &st) == 0;
  if (there && S_ISDIR(st.st_mode)) return true;
  if (err) *err = "cannot create " + dir + ": " + std::strerror(there ? ENOTDIR : errno);
  return false;
}

// For base "a.txt" it accepts "a.txt.k3Xz9Q" but not "a.txt.bak", whose suffix has the wrong
// length.
bool IsAtomicTemporaryOf(const std::string& name, const std::string& base) {
  const size_t n = base.size(), k = sizeof kTempSuffix - 1;
  if (name.size() != n + k || name.compare(0, n, base) != 0 || name[n] != '.') return false;
  for (size_t i = n + 1; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link counts as existing even when its target is
  // gone.
  return ::lstat(path.c_str(), &st) == 0;
}

// Only regular files are read. After a read error, out may hold the part read so far, so use it
// only when the result is true.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  uint8_t buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return true;
}

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() { Abandon(); }

bool AtomicFile::Fail(const std::string& what, std::string* err) {
  if (err) *err = what + ": " + std::strerror(errno);
  // Abandon's close and unlink can change errno, so it is kept for the caller.
  const int e = errno;
  Abandon();
  errno = e;
  return false;
}

// Can be called repeatedly: it acts only on what is still held, and after a successful Commit that
// is nothing.
void AtomicFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  if (!tmp_.empty()) ::unlink(tmp_.c_str());
  fd_ = -1;
  tmp_.clear();
}

bool AtomicFile::Open(std::string* err) {
  Abandon();
  // The same directory means the same file system, which rename needs to replace the target in one
  // step.
  std::string tmp = path_ + kTempSuffix;
  fd_ = ::mkstemp(tmp.data());
  // tmp_ is still empty here, so Fail has no file to remove.
  if (fd_ < 0) return Fail("cannot create a file in " + DirOf(path_), err);
  tmp_ = tmp;
  end_ = 0;
  return true;
}

bool AtomicFile::Write(const void* data, size_t size, std::string* err) {
  if (!WriteAt(end_, data, size, err)) return false;
  end_ += size;
  return true;
}

// Leaves end_ alone, so bytes already written can be patched before Write goes on appending.
bool AtomicFile::WriteAt(uint64_t offset, const void* data, size_t size, std::string* err) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  size_t done = 0;
  while (done < size) {
    // pwrite may take only part of the data, so the loop continues from what was done.
    const ssize_t n = ::pwrite(fd_, bytes + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail("cannot write " + tmp_, err);
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool AtomicFile::Restart(std::string* err) {
  if (::ftruncate(fd_, 0) != 0) return Fail("cannot write " + tmp_, err);
  // Writes carry their own offsets, so resetting end_ is enough and no seek is needed.
  end_ = 0;
  return true;
}

bool AtomicFile::Commit(std::string* err) {
  // mkstemp creates the file for its owner only, hence the wider mode. The sync comes before the
  // rename so that the final name does not reach the disk ahead of the data.
  if (::fchmod(fd_, 0644) != 0 || ::fsync(fd_) != 0) return Fail("cannot sync " + tmp_, err);
  const int fd = fd_;
  // Cleared before close, so that Abandon does not close the same descriptor again if close fails.
  fd_ = -1;
  if (::close(fd) != 0) return Fail("cannot close " + tmp_, err);
  if (::rename(tmp_.c_str(), path_.c_str()) != 0) return Fail("cannot replace " + path_, err);
  // The temporary name is gone now, and the destructor must not try to unlink it.
  tmp_.clear();
  // Make the rename itself durable.
  const int dfd = ::open(DirOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The target is already replaced, so a failure to open or sync the directory is not reported.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool AtomicWriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* err) {
  AtomicFile file(path);
  // Stops at the first failure, which has already filled err and removed the temporary file.
  return file.Open(err) && file.Write(bytes.data(), bytes.size(), err) && file.Commit(err);
}
