/*
 * Ties test set-up to object lifetime: constructors prepare the folder or the log sink, and
 * destructors undo it even when a failed assertion leaves the test early.
 */
#pragma once
// Helpers shared by the engine tests: a temporary folder removed at the end, and the
// engine log's lines caught while a test runs.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineLog.h"

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders within one process.
    m_path = std::filesystem::temp_directory_path() /
             ("pelmora-engine-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~TempFolder() {
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  const std::filesystem::path& Path() const { return m_path; }
  void Write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path p = m_path / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(m_path / relative, std::ios::binary);
    // A missing file reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path m_path;
};

// Takes the engine log's lines while it lives.
struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    // The sink holds this object's address, so the capture must not be copied or moved.
    EngineLog::SetSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { EngineLog::SetSink(nullptr); }
  bool Has(const std::string& text) const {
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::string All() const {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
  }
};
