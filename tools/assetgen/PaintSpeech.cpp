// Speaks the conversation lines of the string table into "audio/speech/" with espeak-ng, one
// voice per character, each line encoded as Ogg Vorbis under the line's own label.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "AssetPainter.h"
#include "SoundPainting.h"

namespace {

namespace fs = std::filesystem;
using soundpaint::Samples;

struct Voice {
  const char* name;
  const char* speed;  // words a minute
  const char* pitch;  // 0 to 99
};

// The demo's speakers: 1 Odile, the curator; 2 Professor Bram. Others get a neutral voice.
Voice VoiceOf(int character) {
  switch (character) {
    case 1:
      return {"en-gb+f3", "150", "58"};
    case 2:
      return {"en-gb-x-rp+m3", "138", "32"};
    default:
      return {"en-gb", "150", "50"};
  }
}

// What is said of a line: its speaker's name heading ("<u>Name</u><br>") and the other
// markup dropped, escapes written out.
std::string SpokenText(std::string text) {
  if (text.rfind("<u>", 0) == 0) {
    const size_t heading = text.find("<br>");
    if (heading != std::string::npos) text.erase(0, heading + 4);
  }
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close == std::string::npos) break;
      if (text.compare(i, 4, "<br>") == 0) out += ' ';
      i = close + 1;
    } else if (text.compare(i, 4, "&lt;") == 0) {
      out += '<';
      i += 4;
    } else if (text.compare(i, 5, "&amp;") == 0) {
      out += '&';
      i += 5;
    } else {
      out += text[i] == '\n' ? ' ' : text[i];
      ++i;
    }
  }
  return out;
}

// Runs espeak-ng without a shell: the text is one argument, never interpreted.
bool Speak(const std::string& text, const Voice& voice, const fs::path& wav) {
  const std::string file = wav.string();
  std::vector<const char*> argv = {"espeak-ng", "-v", voice.name,   "-s", voice.speed,  "-p",
                                   voice.pitch, "-w", file.c_str(), "--", text.c_str(), nullptr};
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    execvp(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
      std::cerr << "assetgen: espeak-ng is not installed (scripts/setup installs it)\n";
    return false;
  }
  return true;
}

uint32_t Le32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t Le16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

// The samples of a 16-bit PCM WAV file, mixed down to mono and brought to the demo's rate.
bool ReadWav(const fs::path& file, Samples& samples) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return false;
  int channels = 0, rate = 0, bits = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const size_t size = Le32(bytes, at + 4);
    const size_t body = at + 8;
    // espeak-ng writes a placeholder data size when it streams: take what is there.
    const size_t end = std::min(bytes.size(), body + size);
    if (id == "fmt " && end - body >= 16) {
      channels = Le16(bytes, body + 2);
      rate = int(Le32(bytes, body + 4));
      bits = Le16(bytes, body + 14);
    } else if (id == "data" && channels > 0 && bits == 16) {
      const size_t frames = (end - body) / (2 * size_t(channels));
      Samples raw(frames);
      for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
          sum += float(int16_t(Le16(bytes, body + (f * size_t(channels) + size_t(c)) * 2))) / 32768.0f;
        raw[f] = sum / float(channels);
      }
      // Linear resampling to the demo's rate (espeak-ng speaks at it already).
      const double step = double(rate) / soundpaint::kRate;
      const size_t count = size_t(double(frames) / step);
      samples.assign(count, 0.0f);
      for (size_t i = 0; i < count; ++i) {
        const double x = double(i) * step;
        const size_t j = size_t(x);
        const double t = x - double(j);
        const float a = raw[std::min(j, frames - 1)], b = raw[std::min(j + 1, frames - 1)];
        samples[i] = float(a + (b - a) * t);
      }
      return !samples.empty();
    }
    at = body + size + (size & 1);
  }
  return false;
}

// A short pause before and after the line, a gentle fade at both ends, and a level that
// sits with the rest of the effects.
Samples Finish(const Samples& line) {
  Samples out = soundpaint::Silence(0.12);
  out.insert(out.end(), line.begin(), line.end());
  const Samples tail = soundpaint::Silence(0.2);
  out.insert(out.end(), tail.begin(), tail.end());
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::fabs(v));
  const float gain = peak > 0 ? 0.8f / peak : 1.0f;
  const size_t fade = soundpaint::kRate / 100;
  for (size_t i = 0; i < out.size(); ++i) {
    float g = gain;
    if (i < fade) g *= float(i) / float(fade);
    if (out.size() - i < fade) g *= float(out.size() - i) / float(fade);
    out[i] *= g;
  }
  return out;
}

// The string table's entries: label and text as written (escapes are undone below).
std::map<std::string, std::string> ReadStringTable(const fs::path& file) {
  std::map<std::string, std::string> entries;
  std::ifstream in(file);
  std::string line;
  auto trim = [](std::string s) {
    const size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
  };
  while (std::getline(in, line)) {
    const std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    const size_t equals = t.find('=');
    if (equals == std::string::npos) continue;
    std::string text = trim(t.substr(equals + 1));
    std::string unescaped;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 's')) {
        unescaped += ' ';
        ++i;
      } else {
        unescaped += text[i];
      }
    }
    entries.emplace(trim(t.substr(0, equals)), unescaped);  // the first of two labels counts
  }
  return entries;
}

bool PaintSpeech(const fs::path& root) {
  const std::regex lineLabel("(.+)c([0-9]+)m([0-9]+)");
  const fs::path scratch = root / "audio/speech/.espeak.wav";
  bool ok = true;
  for (const auto& [label, text] : ReadStringTable(root / "stringtable.txt")) {
    std::smatch parts;
    if (!std::regex_match(label, parts, lineLabel)) continue;
    const int character = std::stoi(parts[2].str());
    if (character < 1 || character > 25) continue;
    fs::create_directories(scratch.parent_path());
    Samples samples;
    if (!Speak(SpokenText(text), VoiceOf(character), scratch) || !ReadWav(scratch, samples)) {
      std::cerr << "assetgen: could not speak the line \"" << label << "\"\n";
      ok = false;
      break;
    }
    ok = soundpaint::WriteOgg(root / "audio/speech" / (label + ".ogg"), Finish(samples)) && ok;
  }
  std::error_code ec;
  fs::remove(scratch, ec);
  return ok;
}

AssetPainter speech("spoken conversation lines", PaintSpeech);

}  // namespace
