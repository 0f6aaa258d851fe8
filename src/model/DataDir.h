#pragma once
// Where the two data files live, and how they are read and written.
#include <cstdint>
#include <string>
#include <vector>

// $TESSELOR_HOME, else $XDG_CONFIG_HOME/tesselor, else ~/.config/tesselor;
// with a trailing '/'. Created when missing (best effort).
std::string DataDir();
// Overrides DataDir() for this process (the renderer's --home, tests).
void SetDataDir(const std::string& dir);

// Anything at path (a file that cannot be read included).
bool FileExists(const std::string& path);
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);
// Writes a temporary file beside path, syncs it and renames it over path.
// On failure path is untouched, no temporary is left and err says why.
bool AtomicWriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* err = nullptr);
