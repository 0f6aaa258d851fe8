#pragma once
// Files as the tests look at them: whole contents, and whether anything is at a path.
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

// The whole file; "" when it cannot be read.
inline std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Anything at the path, a dangling link included.
inline bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}
