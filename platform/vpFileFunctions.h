#pragma once
// Whole-file helpers over vpIFile and the file-system tests the game needs.
#include <cstddef>
#include <memory>

#include "engine/EngineString.h"

class vpIFile;
class vpIFileList;

// A new file object, not yet open.
std::shared_ptr<vpIFile> OpenFile();
// Writes the buffer to "user:" + name through a temporary file renamed into place, so a
// failed write leaves the old file whole; false when the file does not open or the write
// comes up short. With "keepPreviousAs", the file that stood under the name is kept under
// that name once the new bytes are safely written.
[[nodiscard]] bool WriteWholeFile(const EngineString& name, const void* buffer, size_t size,
                                  const EngineString& keepPreviousAs = EngineString());
// Reads "user:" + name into a new buffer (not zero-terminated; free it with delete[]).
[[nodiscard]] bool ReadWholeFile(const EngineString& name, unsigned char*& buffer, size_t& size);
// Tests "user:" + name when inUserFolder is set, else the asset file of that name.
bool FileExists(const EngineString& name, bool inUserFolder);
// Deletes "user:" + name.
bool DeleteFile(const EngineString& name);
// Renames "user:" + from to "user:" + to, replacing a file already there.
bool RenameFile(const EngineString& from, const EngineString& to);
std::shared_ptr<vpIFileList> MakeFileList();
// Removes from the user folder the temporary files of whole-file writes of names ending in
// "suffix" whose process is gone (a save cut short by a crash); gives how many.
int RemoveStaleTemporaryFiles(const char* suffix);
