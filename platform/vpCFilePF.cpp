/*
 * Wraps one engine file handle, reused by each Open, and converts between the engine's size_t
 * counts and the interface's int.
 */
#include "platform/vpCFilePF.h"

#include <climits>
#include <string>

#include "core/vpNConstants.h"
#include "engine/TFile.h"

vpCFilePF::vpCFilePF() : m_file(std::make_unique<TFile>()) {}

vpCFilePF::~vpCFilePF() { m_file->Close(); }

EngineString vpCFilePF::ReadAllText() {
  const int size = Size();
  if (size <= 0) return EngineString();
  // The extra byte leaves room for the closing zero even when the whole file is read.
  std::string buffer(static_cast<size_t>(size) + 1, '\0');
  const int got = Read(buffer.data(), size);
  // After a short read the text ends where the data does: 6 bytes of 10 put the zero at index 6.
  buffer[got > 0 ? static_cast<size_t>(got) : 0] = '\0';
  return EngineString(buffer.c_str());  // the text ends at its first zero byte
}

int vpCFilePF::Read(void* buffer, int count) {
  if (buffer == nullptr || count <= 0) return 0;
  return static_cast<int>(m_file->Read(buffer, static_cast<size_t>(count)));
}

void vpCFilePF::WriteText(const EngineString& text) {
  if (text.ByteLength() != 0) m_file->Write(text.c_str(), text.ByteLength());
}

int vpCFilePF::Write(const void* buffer, int count) {
  if (buffer == nullptr || count <= 0) return 0;
  return static_cast<int>(m_file->Write(buffer, static_cast<size_t>(count)));
}

int vpCFilePF::Size() {
  const size_t length = m_file->Length();
  // Clamped, because a larger length could turn negative and make ReadAllText return nothing.
  return length > size_t(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

void vpCFilePF::Seek(int position) {
  // A negative position would become a huge offset in the cast, so it is ignored.
  if (position >= 0) m_file->Seek(static_cast<size_t>(position));
}

bool vpCFilePF::Open(const EngineString& name, int mode) {
  m_file->Close();
  switch (mode) {
    case kWriteUser:
      return m_file->Open(vpNConstants::userFolderPrefix + name, TFile::kWrite);
    case kReadUser:
      return m_file->Open(vpNConstants::userFolderPrefix + name, TFile::kRead);
    case kReadAssets:
      return m_file->Open(vpNConstants::assetTreePrefix + name, TFile::kRead);
    default:
      // Other modes reach the engine unchanged, under the user folder.
      return m_file->Open(vpNConstants::userFolderPrefix + name, mode);
  }
}

void vpCFilePF::Close() { m_file->Close(); }
