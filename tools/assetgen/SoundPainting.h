#pragma once
// The sound painters' toolkit: tones, sweeps and noise added into mono sample buffers at
// the demo tree's rate, and the writer of Ogg Vorbis files.
#include <filesystem>
#include <vector>

namespace soundpaint {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

// Frequency of a note given in semitones above A4.
double Note(int semitones);
// A tone with a few harmonics, a short attack and an exponential decay, added into "out".
void AddTone(Samples& out, double startSec, double lengthSec, double freq, double level, int harmonics = 3,
             double decay = 3.0);
// A frequency sweep with a saw-like timbre.
void AddSweep(Samples& out, double startSec, double lengthSec, double fromHz, double toHz, double level);
// Noise shaped by a quick decay (clicks) or slow swells (wind).
void AddNoise(Samples& out, double startSec, double lengthSec, double level, double decay, unsigned seed,
              double swell = 0.0);
Samples Silence(double seconds);
// Writes mono samples (clipped to -1..1) as Ogg Vorbis; false (with a message) on failure.
bool WriteOgg(const std::filesystem::path& file, const Samples& samples);

}  // namespace soundpaint
