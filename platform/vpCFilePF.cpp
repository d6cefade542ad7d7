#include "platform/vpCFilePF.h"

#include <climits>
#include <string>

#include "core/vpNConstants.h"
#include "engine/TFile.h"

vpCFilePF::vpCFilePF() : file(std::make_unique<TFile>()) {}

vpCFilePF::~vpCFilePF() { file->Close(); }

EngineString vpCFilePF::ReadAllText() {
  const int size = Size();
  if (size <= 0) return EngineString();
  std::string buffer(static_cast<size_t>(size) + 1, '\0');
  const int got = Read(buffer.data(), size);
  buffer[got > 0 ? static_cast<size_t>(got) : 0] = '\0';
  return EngineString(buffer.c_str());  // the text ends at its first zero byte
}

int vpCFilePF::Read(void* buffer, int count) {
  if (buffer == nullptr || count <= 0) return 0;
  return static_cast<int>(file->Read(buffer, static_cast<size_t>(count)));
}

void vpCFilePF::WriteText(const EngineString& text) {
  if (text.ByteLength() != 0) file->Write(text.c_str(), text.ByteLength());
}

int vpCFilePF::Write(const void* buffer, int count) {
  if (buffer == nullptr || count <= 0) return 0;
  return static_cast<int>(file->Write(buffer, static_cast<size_t>(count)));
}

int vpCFilePF::Size() {
  const size_t length = file->Length();
  return length > size_t(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

void vpCFilePF::Seek(int position) {
  if (position >= 0) file->Seek(static_cast<size_t>(position));
}

bool vpCFilePF::Open(const EngineString& name, int mode) {
  file->Close();
  switch (mode) {
    case 0:
      return file->Open(vpNConstants::userFolderPrefix + name, TFile::kWrite);
    case 1:
      return file->Open(vpNConstants::userFolderPrefix + name, TFile::kRead);
    case 2:
      return file->Open(vpNConstants::assetTreePrefix + name, TFile::kRead);
    default:
      return file->Open(vpNConstants::userFolderPrefix + name, mode);
  }
}

void vpCFilePF::Close() { file->Close(); }
