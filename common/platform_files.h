// The few file operations that POSIX systems and Windows spell differently, behind one interface:
// creating a file that must not exist yet, pushing a file and a folder entry to the disk, and
// making standard output carry bytes unchanged. platform_files_posix.cpp and
// platform_files_windows.cpp implement it; the build compiles the one for its target system, so
// the code above stays free of system conditions.
#pragma once

#include <cstdio>
#include <filesystem>

namespace falbrin {

/// Opens a new file for writing in binary mode; fails (nullptr, errno set, EEXIST when it is
/// there) rather than open a file that exists already.
std::FILE* OpenNewFile(const std::filesystem::path& name);

/// Pushes what the system holds of an open file to the disk; false (errno set) on failure.
bool SyncFileToDisk(std::FILE* file);

/// Makes a folder's entries (a file just renamed into it) durable where the system allows it;
/// a no-op where it does not.
void SyncFolderToDisk(const std::filesystem::path& folder);

/// Makes standard output write bytes as given: no CR added before a line feed on Windows.
void UseBinaryStandardOutput();

}  // namespace falbrin
