#pragma once
// Where the two data files live, and how they are read and written.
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
// Whether name is one of the temporaries AtomicWriteFile makes for a file named base.
bool IsAtomicTemporaryOf(const std::string& name, const std::string& base);
