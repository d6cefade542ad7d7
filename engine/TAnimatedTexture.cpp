/*
 * Loads an animation file into a map of named animations and shares the result between callers
 * through a cache. Get looks in the cache and calls Load, which reads the file and passes its text
 * to LoadFromText; if either step fails, Load installs a placeholder, so callers still find a
 * "main" to show. Within a file, faulty animations are skipped and faulty values clamped or
 * replaced, each on its own, so one mistake does not lose the rest. Only unreadable XML, a missing
 * root or no usable animation fails the whole text.
 */
#include "engine/TAnimatedTexture.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TLimits.h"

namespace {
// Weak pointers let a texture go with its last user; the entry stays behind, expired, until Get
// replaces it.
std::map<std::string, std::weak_ptr<TAnimatedTexture>>& Cache() {
  static std::map<std::string, std::weak_ptr<TAnimatedTexture>> cache;
  return cache;
}
// "x,y,w,h" as four whole numbers (each within 32 bits); false for anything else.
bool ReadRect(const char* text, int64_t& x, int64_t& y, int64_t& w, int64_t& h) {
  int64_t* parts[4] = {&x, &y, &w, &h};
  const char* at = text;
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    const long long value = std::strtoll(at, &end, 10);
    if (end == at || errno != 0 || value < INT32_MIN || value > INT32_MAX) return false;
    *parts[i] = value;
    at = end;
    if (i < 3) {
      if (*at != ',') return false;
      ++at;
    }
  }
  return true;
}

}  // namespace

std::shared_ptr<TAnimatedTexture> TAnimatedTexture::Get(const std::string& name) {
  auto& cache = Cache();
  auto it = cache.find(name);
  if (it != cache.end()) {
    if (auto alive = it->second.lock()) return alive;
  }
  auto texture = std::make_shared<TAnimatedTexture>(name);
  texture->Load();
  // Stored even when loading failed, so while someone holds the placeholder, further requests
  // share it and do not open the file again.
  cache[name] = texture;
  return texture;
}

bool TAnimatedTexture::Load() {
  if (m_loaded) return !m_placeholder;
  // Set before the attempt, so a failed load is not repeated or logged again; later calls just
  // report the first outcome.
  m_loaded = true;
  if (m_name.empty()) {  // no animation asked for (a panel waiting for its script): nothing to report
    UsePlaceholder();
    return false;
  }
  std::filesystem::path path = TFile::ResolveAssetPath(m_name);
  std::ifstream in(path, std::ios::binary);
  if (path.empty() || !in) {
    EngineLog::Write("animation: cannot open '" + m_name + "'");
    UsePlaceholder();
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!LoadFromText(text.str())) {
    UsePlaceholder();
    return false;
  }
  return true;
}

bool TAnimatedTexture::LoadFromText(const std::string& text) {
  // Marks text given directly as loaded, so a later Load does not overwrite it from the file. The
  // old animations are dropped even if parsing then fails, and pointers from GetAnimation become
  // invalid here.
  m_loaded = true;
  m_animations.clear();
  m_first.clear();
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    EngineLog::Write("animation: '" + m_name + "' is not well-formed XML at byte " +
                     std::to_string(parsed.offset) + ": " + parsed.description());
    return false;
  }
  pugi::xml_node root = doc.child("animations");
  if (!root) {
    EngineLog::Write("animation: '" + m_name + "' has no <animations> element");
    return false;
  }
  for (pugi::xml_node node : root.children("animation")) {
    TKeyFramedAnimation animation;
    animation.name = node.attribute("name").as_string();
    if (animation.name.empty()) {
      EngineLog::Write("animation: '" + m_name + "' has an animation without a name; skipped");
      continue;
    }
    // lastGap is the latest nonzero distance between key frames, used below to guess how long the
    // last one shows; 100 ms stands in until there is one.
    uint32_t lastTime = 0, lastGap = 100;
    for (pugi::xml_node k : node.children("keyframe")) {
      T2dKeyFrame key;
      key.image = k.attribute("image").as_string();
      // Clamped when read, so no placement a file gives overflows where it is drawn or tested.
      key.x = TLimits::Clamp(k.attribute("x").as_float(0.0f), -TLimits::kPosition, TLimits::kPosition);
      key.y = TLimits::Clamp(k.attribute("y").as_float(0.0f), -TLimits::kPosition, TLimits::kPosition);
      key.scale =
          TLimits::Clamp(k.attribute("scale").as_float(1.0f), -TLimits::kScale, TLimits::kScale, 1.0f);
      const float degrees = TLimits::Clamp(k.attribute("rotation").as_float(0.0f), -36000.0f, 36000.0f);
      // Whole turns are removed before the change to radians: 450 degrees becomes 90, about 1.571.
      key.rotation = std::fmod(degrees, 360.0f) * float(M_PI) / 180.0f;
      key.alpha = TLimits::Clamp(k.attribute("alpha").as_float(1.0f), 0.0f, 1.0f, 1.0f);
      // A key frame without a time takes the previous one's. Times of 0, 200 and 150 are stored as
      // 0, 200 and 200.
      const int time = k.attribute("time").as_int(int(lastTime));
      key.time = time < int(lastTime) ? lastTime : uint32_t(time);  // times never run backwards
      if (!animation.keyFrames.empty()) {
        if (key.time > lastTime) lastGap = key.time - lastTime;
      } else {
        key.loop = k.attribute("loop").as_int(0) == 1 ? 1 : 0;
      }
      if (key.image.empty()) {
        EngineLog::Write("animation: '" + m_name + "' animation '" + animation.name +
                         "' has a key frame without an image");
        // One transparent pixel keeps the key frame's timing and gives the rect check below a
        // texture to measure.
        key.texture = TTexture::Create(1, 1, 1, 0);
      } else {
        key.texture = TTexture::Load(key.image);
      }
      // 64 bits wide so that the sums in the check cannot overflow: x and w may each be as large
      // as 2147483647.
      int64_t rx = 0, ry = 0, rw = 0, rh = 0;
      const char* rect = k.attribute("rect").as_string();
      if (*rect) {
        // The part shown must lie inside the picture: outside it there are no pixels to draw
        // or to test.
        if (ReadRect(rect, rx, ry, rw, rh) && rx >= 0 && ry >= 0 && rw > 0 && rh > 0 &&
            rx + rw <= key.texture->GetWidth() && ry + rh <= key.texture->GetHeight()) {
          // The file gives a size, TRect takes the far edges: "10,20,30,40" becomes 10, 20, 40,
          // 60.
          key.source = TRect(int(rx), int(ry), int(rx + rw), int(ry + rh));
          key.useSource = true;
        } else {
          EngineLog::Write("animation: '" + m_name + "' has a rect \"" + rect + "\" that is not inside '" +
                           key.image + "' (" + std::to_string(key.texture->GetWidth()) + " x " +
                           std::to_string(key.texture->GetHeight()) + "); the whole picture is used");
        }
      }
      lastTime = key.time;
      animation.keyFrames.push_back(std::move(key));
    }
    if (animation.keyFrames.empty()) {
      EngineLog::Write("animation: '" + m_name + "' animation '" + animation.name +
                       "' has no key frames; skipped");
      continue;
    }
    const int length = node.attribute("length").as_int(-1);
    // Without a positive length, the last key frame shows as long as the latest gap: keys at 0,
    // 100 and 250 give 250 + 150 = 400. A single key at 0 gives 100.
    animation.length =
        length > 0 ? uint32_t(length) : lastTime + (animation.keyFrames.size() > 1 ? lastGap : 100);
    // The end must lie after the last key frame, or that frame would get no time: a length of 200
    // with a last key at 250 becomes 251.
    if (animation.length <= lastTime) animation.length = lastTime + 1;
    if (m_first.empty()) m_first = animation.name;
    // emplace keeps an existing entry, so of two animations with the same name the first in the
    // file wins.
    m_animations.emplace(animation.name, std::move(animation));
  }
  if (m_animations.empty()) {
    EngineLog::Write("animation: '" + m_name + "' holds no animation");
    return false;
  }
  if (!m_animations.count("main"))
    EngineLog::Write("animation: '" + m_name + "' has no animation named \"main\"");
  // m_first is needed because the map is sorted by name and has lost the file's order.
  const T2dKeyFrame& first = m_animations[m_first].keyFrames.front();
  m_width = first.useSource ? first.source.Width() : first.texture->GetWidth();
  m_height = first.useSource ? first.source.Height() : first.texture->GetHeight();
  m_placeholder = false;
  return true;
}

// Leaves the texture in a complete, usable state, with a size and one key frame in "main",
// whatever a failed parse left behind.
void TAnimatedTexture::UsePlaceholder() {
  TKeyFramedAnimation animation;
  animation.name = "main";
  T2dKeyFrame key;
  key.texture = TTexture::Create(1, 1, 1, 0);
  animation.keyFrames.push_back(key);
  animation.length = 1;
  m_animations.clear();
  m_animations.emplace("main", std::move(animation));
  m_first = "main";
  m_width = m_height = 1;
  m_placeholder = true;
}

const TKeyFramedAnimation* TAnimatedTexture::GetAnimation(const std::string& name) const {
  auto it = m_animations.find(name);
  return it == m_animations.end() ? nullptr : &it->second;
}
