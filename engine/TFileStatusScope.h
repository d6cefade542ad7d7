#pragma once
// The status of asset files (stat), remembered by path while a scope lives on this thread.
// A scene load asks the same questions many times over (the same definition file for every
// copy of a thing, a picture's file when it is looked up and again when it is read), and the
// game writes nothing into the asset tree while it loads, so one answer per path holds for
// the whole load; a name its folder does not hold (the folder is read once) needs no question
// at all. Outside a scope every question goes to the file system. Scopes nest; the answers go
// when the outermost one ends.
#include <filesystem>

struct stat;

class TFileStatusScope {
 public:
  TFileStatusScope();
  ~TFileStatusScope();
  TFileStatusScope(const TFileStatusScope&) = delete;
  TFileStatusScope& operator=(const TFileStatusScope&) = delete;

  // stat() of the path (following links): true with the status filled in, false when there is
  // nothing there (or it cannot be looked at).
  static bool Stat(const std::filesystem::path& path, struct stat& status);
  // Whether a scope lives on this thread.
  static bool IsActive();
};
