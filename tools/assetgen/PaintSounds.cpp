// Paints the demo tree's music and sound effects as short Ogg Vorbis files, each with its
// own recognisable shape, so a listener can tell which sound the game played.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "AssetPainter.h"
#include "SoundPainting.h"

namespace soundpaint {

// Frequency of a note given in semitones above A4.
double Note(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

// A tone with a few harmonics, a short attack and an exponential decay, added into "out".
void AddTone(Samples& out, double startSec, double lengthSec, double freq, double level, int harmonics,
             double decay) {
  const size_t first = size_t(startSec * kRate);
  const size_t count = size_t(lengthSec * kRate);
  // Samples are added to what is already there, so tones can overlap. A tone that runs past the
  // end of the buffer is cut off there; the buffer never grows.
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = double(i) / kRate;
    // The 10 ms rise and the 20 ms fall below bring the wave to and from zero gradually; an abrupt
    // start or stop would be heard as a click.
    const double attack = std::min(1.0, t / 0.01);
    const double release = std::min(1.0, (lengthSec - t) / 0.02);
    double v = 0.0;
    // Harmonic h is weighted 1/h and the sum is not normalised, so "level" is not a ceiling: three
    // harmonics are bounded by 1 + 1/2 + 1/3, about 1.83 times it.
    for (int h = 1; h <= harmonics; ++h) v += std::sin(2.0 * kPi * freq * h * t) / h;
    out[first + i] += float(level * attack * std::max(0.0, release) * std::exp(-decay * t) * v);
  }
}

// A frequency sweep with a saw-like timbre.
void AddSweep(Samples& out, double startSec, double lengthSec, double fromHz, double toHz, double level) {
  const size_t first = size_t(startSec * kRate);
  const size_t count = size_t(lengthSec * kRate);
  double phase = 0.0;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double f = fromHz + (toHz - fromHz) * t / lengthSec;
    // The phase, counted in cycles, is accumulated sample by sample because the frequency changes.
    // Using f * t instead would bend the pitch twice as fast: a sweep from 320 to 140 Hz would
    // arrive at -40 Hz.
    phase += f / kRate;
    const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
    const double envelope = std::min(1.0, t / 0.01) * std::min(1.0, (lengthSec - t) / 0.05);
    out[first + i] += float(level * envelope * saw);
  }
}

// Noise shaped by a quick decay (clicks) or slow swells (wind).
void AddNoise(Samples& out, double startSec, double lengthSec, double level, double decay, unsigned seed,
              double swell) {
  const size_t first = size_t(startSec * kRate);
  const size_t count = size_t(lengthSec * kRate);
  unsigned state = seed;
  double smooth = 0.0;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    // Unsigned arithmetic wraps around by definition, so the same seed gives the same noise on
    // every run.
    state = state * 214013u + 2531011u;
    // The 15 bits taken from the state, 0 to 32767, map to -1.0 up to just under 1.0.
    const double white = double((state >> 16) & 0x7fff) / 16384.0 - 1.0;
    // A one-pole low-pass filter: each step moves a fifth of the way to the new random value,
    // which dulls the hiss.
    smooth += (white - smooth) * 0.2;
    const double t = double(i) / kRate;
    double envelope = std::exp(-decay * t);
    // "swell" is in cycles per second and moves the level between zero and full, starting from
    // half; zero leaves the plain decay.
    if (swell > 0.0) envelope *= 0.5 + 0.5 * std::sin(2.0 * kPi * swell * t);
    out[first + i] += float(level * envelope * smooth);
  }
}

// The length fixed here is the final length of the sound, since the Add functions only mix into
// existing samples.
Samples Silence(double seconds) { return Samples(size_t(seconds * kRate), 0.0f); }

bool WriteOgg(const std::filesystem::path& file, const Samples& samples) {
  std::error_code ec;
  // The error code is not examined: if the folder could not be made, opening the file fails next
  // and is reported there.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  if (!out) {
    std::cerr << "assetgen: cannot write " << file << "\n";
    return false;
  }
  vorbis_info info;
  vorbis_info_init(&info);
  // One channel at variable bit rate, with quality 0.1 on a scale that ends at 1.0.
  if (vorbis_encode_init_vbr(&info, 1, kRate, 0.1f) != 0) {
    std::cerr << "assetgen: the Vorbis encoder refused its settings for " << file << "\n";
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "pelmora_assetgen");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x5e1f);  // a fixed serial number keeps the output reproducible

  ogg_page page;
  ogg_packet packet;
  auto writePage = [&](const ogg_page& p) {
    out.write(reinterpret_cast<const char*>(p.header), p.header_len);
    out.write(reinterpret_cast<const char*>(p.body), p.body_len);
  };
  {
    // Vorbis needs its three header packets first and in this order. They are flushed rather than
    // paged out normally, so that the audio starts on a fresh page.
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);
  }
  size_t position = 0;
  bool finished = false;
  while (!finished) {
    // 2500 samples go in as 1024, 1024 and 452; the next count is 0, which ends the stream. Empty
    // input goes straight to that end.
    const size_t count = std::min<size_t>(1024, samples.size() - position);
    if (count == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, int(count));
      // Overlapping tones may add up beyond full scale, so the mix is limited only here, on its
      // way into the encoder.
      for (size_t i = 0; i < count; ++i) buffer[0][i] = std::clamp(samples[position + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&dsp, int(count));
      position += count;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // No packet is requested here because the block goes through the bitrate manager, which
      // hands out the finished packets below.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          writePage(page);
          // The loop ends on the page marked as last, not when the samples run out, because the
          // encoder still holds audio at that point.
          if (ogg_page_eos(&page)) finished = true;
        }
      }
    }
  }
  // Cleared in reverse order of setup: the block depends on the DSP state, which in turn refers to
  // "info".
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // writePage checks nothing itself, but a failed stream stays failed, so an earlier write error
  // still shows here.
  if (!out) std::cerr << "assetgen: cannot write " << file << "\n";
  return bool(out);
}

}  // namespace soundpaint

namespace {

using namespace soundpaint;

// A melody of notes (semitones above A4, 99 = rest) at "beat" seconds each.
void AddMelody(Samples& out, const std::vector<int>& notes, double beat, double level, int harmonics,
               double octave = 0) {
  // A note sounds for one and a half beats, overlapping the next one; a rest adds nothing but
  // still takes up its beat.
  for (size_t i = 0; i < notes.size(); ++i)
    if (notes[i] != 99)
      AddTone(out, double(i) * beat, beat * 1.5, Note(notes[i]) * std::pow(2.0, octave), level, harmonics);
}

Samples MainMenuMusic() {
  // Bright major arpeggios over a slow bass: C, F, G, C.
  Samples s = Silence(4.0);
  // Sixteen notes of 0.25 s fill the 4 seconds, four to each bass note below.
  AddMelody(s, {3, 7, 10, 15, 8, 12, 15, 20, 10, 14, 17, 22, 15, 10, 7, 3}, 0.25, 0.25, 3);
  for (int i = 0; i < 4; ++i)
    AddTone(s, i * 1.0, 1.0, Note(std::vector<int>{-21, -16, -14, -21}[i]), 0.3, 2, 1.0);
  return s;
}

Samples RandomTune(int which) {
  Samples s = Silence(3.0);
  switch (which) {
    case 1:  // slow minor phrase, soft and round
      // Eight beats of 0.375 s make exactly 3 seconds; the closing rest leaves the last note room
      // to finish, at about 2.81 s.
      AddMelody(s, {0, 3, 7, 5, 3, 2, 0, 99}, 0.375, 0.35, 1);
      AddTone(s, 0.0, 3.0, Note(-24), 0.2, 1, 0.5);
      break;
    case 2:  // bouncy staccato bass with a high answer
      // Each tone fills 0.12 s of its 0.25 s step, and the gap makes the staccato.
      for (int i = 0; i < 12; ++i) AddTone(s, i * 0.25, 0.12, Note(i % 2 ? -17 : -24), 0.35, 4, 8.0);
      AddMelody(s, {99, 99, 99, 19, 99, 99, 99, 22, 99, 99, 99, 24}, 0.25, 0.2, 2);
      break;
    default:  // rising and falling chords, organ-like
      for (int i = 0; i < 6; ++i) {
        const int root = std::vector<int>{0, 2, 4, 5, 4, 2}[i];
        // Root, four and seven semitones up form a major triad, played an octave lower by the -12.
        for (int n : {root, root + 4, root + 7}) AddTone(s, i * 0.5, 0.5, Note(n - 12), 0.15, 5, 0.3);
      }
      break;
  }
  return s;
}

// The lambdas capture nothing, so they convert to plain function pointers, and a sound is computed
// only when "make" is called.
struct Effect {
  const char* file;
  Samples (*make)();
};

const Effect kEffects[] = {
    {"audio/sfx/fit.ogg",
     [] {  // low wooden thump
       Samples s = Silence(0.2);
       AddTone(s, 0.0, 0.2, 110.0, 0.8, 2, 25.0);
       AddNoise(s, 0.0, 0.05, 0.4, 60.0, 7);
       return s;
     }},
    {"audio/sfx/click.ogg",
     [] {  // very short tick
       Samples s = Silence(0.06);
       // AddNoise has no closing fade, so the decay must do that work: after 0.06 s at 90 the
       // level is below one percent.
       AddNoise(s, 0.0, 0.06, 0.7, 90.0, 11);
       AddTone(s, 0.0, 0.03, 2000.0, 0.2, 1, 80.0);
       return s;
     }},
    {"audio/sfx/find.ogg",
     [] {  // rising two-note chime
       Samples s = Silence(0.45);
       AddTone(s, 0.0, 0.2, Note(12), 0.4, 3, 6.0);
       AddTone(s, 0.15, 0.3, Note(19), 0.4, 3, 6.0);
       return s;
     }},
    {"audio/sfx/fail.ogg",
     [] {  // falling buzz
       Samples s = Silence(0.5);
       AddSweep(s, 0.0, 0.5, 320.0, 140.0, 0.35);
       return s;
     }},
    {"audio/sfx/correct.ogg",
     [] {  // quick major arpeggio up
       Samples s = Silence(0.6);
       AddTone(s, 0.0, 0.3, Note(3), 0.3, 2, 4.0);
       AddTone(s, 0.1, 0.3, Note(7), 0.3, 2, 4.0);
       AddTone(s, 0.2, 0.4, Note(10), 0.3, 2, 4.0);
       return s;
     }},
    {"audio/sfx/hint.ogg",
     [] {  // high shimmering sparkle
       Samples s = Silence(0.7);
       // The pitches run 24, 29, 34 and repeat; the last tone starts at 0.45 s and ends with the
       // buffer at 0.7 s.
       for (int i = 0; i < 6; ++i) AddTone(s, i * 0.09, 0.25, Note(24 + (i % 3) * 5), 0.2, 1, 8.0);
       return s;
     }},
    {"audio/sfx/volSliderFeedback.ogg",
     [] {  // plain mid beep at the current level
       Samples s = Silence(0.25);
       AddTone(s, 0.0, 0.25, Note(0), 0.5, 1, 2.0);
       return s;
     }},
    {"audio/sfx/congratulations1.ogg",
     [] {  // fanfare
       Samples s = Silence(0.9);
       AddMelody(s, {3, 7, 10, 15}, 0.18, 0.3, 4);
       return s;
     }},
    {"audio/sfx/congratulations2.ogg",
     [] {  // descending bells
       Samples s = Silence(0.9);
       AddMelody(s, {22, 19, 15, 10}, 0.18, 0.3, 1);
       return s;
     }},
    {"audio/ambient/wind.ogg",
     [] {  // soft wind, meant to loop
       Samples s = Silence(2.0);
       // With no decay and half a cycle per second, the swell completes one cycle in 2 seconds, so
       // its level matches where the loop joins.
       AddNoise(s, 0.0, 2.0, 0.25, 0.0, 23, 0.5);
       return s;
     }},
};

AssetPainter sounds("sounds", [](const std::filesystem::path& root) {
  bool ok = WriteOgg(root / "audio/music/mainmenumusic.ogg", MainMenuMusic());
  for (int i = 1; i <= 3; ++i)
    ok = WriteOgg(root / ("audio/music/random" + std::to_string(i) + ".ogg"), RandomTune(i)) && ok;
  // WriteOgg stands before "&& ok" so that it still runs after an earlier failure; the other way
  // round, one failure would skip the remaining sounds.
  for (const Effect& effect : kEffects) ok = WriteOgg(root / effect.file, effect.make()) && ok;
  return ok;
});

}  // namespace
