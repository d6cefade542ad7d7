#include "platform/vpFileFunctions.h"

#include <cstdint>
#include <new>
#include <string>

#include "core/vpNConstants.h"
#include "engine/TFile.h"
#include "platform/vpCFileListWin.h"
#include "platform/vpCFilePF.h"

std::shared_ptr<vpIFile> OpenFile() { return std::make_shared<vpCFilePF>(); }

bool WriteWholeFile(const EngineString& name, const void* buffer, size_t size,
                    const EngineString& keepPreviousAs) {
  if (buffer == nullptr && size != 0) return false;
  // The engine writes a temporary file, syncs it and renames it into place, so that a
  // write that fails or is cut short leaves the old file whole.
  const std::string bytes(static_cast<const char*>(buffer), buffer == nullptr ? 0 : size);
  return TFile::WriteWholeFile(
      vpNConstants::userFolderPrefix + name, bytes,
      keepPreviousAs.IsEmpty() ? EngineString() : vpNConstants::userFolderPrefix + keepPreviousAs);
}

bool ReadWholeFile(const EngineString& name, unsigned char*& buffer, size_t& size) {
  buffer = nullptr;
  size = 0;
  vpCFilePF file;
  if (!file.Open(name, vpIFile::kReadUser)) return false;
  const int length = file.Size();
  unsigned char* bytes = new (std::nothrow) unsigned char[length > 0 ? static_cast<size_t>(length) : 1];
  if (bytes == nullptr) return false;
  const int got = length > 0 ? file.Read(bytes, length) : 0;
  if (got != length) {
    delete[] bytes;
    return false;
  }
  buffer = bytes;
  size = static_cast<size_t>(length);
  return true;
}

bool FileExists(const EngineString& name, bool inUserFolder) {
  // Asset names come from asset data, which may not reach into the player's folder.
  return inUserFolder ? TFile::Exists(vpNConstants::userFolderPrefix + name) : TFile::AssetExists(name);
}

bool DeleteFile(const EngineString& name) { return TFile::Delete(vpNConstants::userFolderPrefix + name); }

bool RenameFile(const EngineString& from, const EngineString& to) {
  return TFile::Rename(vpNConstants::userFolderPrefix + from, vpNConstants::userFolderPrefix + to);
}

std::shared_ptr<vpIFileList> MakeFileList() { return std::make_shared<vpCFileListWin>(); }

int RemoveStaleTemporaryFiles(const char* suffix) {
  return TFile::RemoveStaleTemporaries(vpNConstants::userFolderPrefix, suffix ? suffix : "");
}
