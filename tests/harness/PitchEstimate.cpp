#include "tests/harness/PitchEstimate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>

namespace {

// Pitch is followed at half the rate: the highest note's fundamental stays far below
// the half rate's limit, and it halves the work.
constexpr int kDecimation = 2;
constexpr double kHopSeconds = 0.010;
constexpr double kWindowSeconds = 0.030;
constexpr int kStableHops = 5;
constexpr double kLowestHz = 60.0;
constexpr double kHighestHz = 2200.0;
constexpr double kYinThreshold = 0.15;
// Quieter than this below the loudest moment is taken as silence.
constexpr double kFloorDb = -40.0;
// A note struck again shows as a rise in energy this large within a few 5 ms steps,
// at least this long after the last strike.
constexpr double kOnsetHopSeconds = 0.005;
constexpr double kRiseDb = 6.0;
constexpr int kRiseHops = 3;
constexpr double kRefractorySeconds = 0.06;
constexpr double kRestruckHoldsSeconds = 0.1;
// A pitch holds within this long of the strike that began it.
constexpr double kSettleSeconds = 0.15;

double Db(double energy) {
  return 10.0 * std::log10(energy + 1e-20);
}

// The mono sound at the pitch follower's rate.
std::vector<float> Decimated(const std::vector<float>& stereo) {
  std::vector<float> mono(stereo.size() / 2 / kDecimation);
  for (size_t i = 0; i < mono.size(); ++i) {
    float sum = 0;
    for (size_t j = 0; j < 2 * kDecimation; ++j) sum += stereo[2 * kDecimation * i + j];
    mono[i] = sum / (2 * kDecimation);
  }
  return mono;
}

double MeanSquare(const std::vector<float>& x, size_t from, size_t length) {
  double energy = 0;
  for (size_t i = from; i < from + length; ++i) energy += double(x[i]) * x[i];
  return energy / static_cast<double>(length);
}

// The times (in samples of `x`) where the energy rises as a struck note's does.
std::vector<size_t> Strikes(const std::vector<float>& x, int rate, double floorDb) {
  const size_t hop = std::max<size_t>(1, static_cast<size_t>(rate * kOnsetHopSeconds));
  std::vector<double> db;
  for (size_t start = 0; start + hop <= x.size(); start += hop)
    db.push_back(Db(MeanSquare(x, start, hop)));
  std::vector<size_t> strikes;
  const size_t refractory = static_cast<size_t>(kRefractorySeconds / kOnsetHopSeconds);
  std::optional<size_t> last;
  for (size_t k = 1; k < db.size(); ++k) {
    if (db[k] < floorDb) continue;
    const double before =
        *std::min_element(db.begin() + static_cast<ptrdiff_t>(k - std::min<size_t>(k, kRiseHops)),
                          db.begin() + static_cast<ptrdiff_t>(k));
    if (db[k] - before < kRiseDb || (last && k - *last < refractory)) continue;
    last = k;
    strikes.push_back(k * hop);
  }
  return strikes;
}

// The MIDI note of x[from, from + window) by YIN, or nothing when it has no clear pitch
// (a decaying note's last whispers would otherwise give an octave below).
std::optional<int> Note(const std::vector<float>& x, size_t from, size_t window, int rate) {
  const size_t minLag = static_cast<size_t>(rate / kHighestHz);
  const size_t maxLag = static_cast<size_t>(rate / kLowestHz);
  std::vector<double> cmnd(maxLag + 2, 1.0);
  double running = 0;
  for (size_t tau = 1; tau <= maxLag + 1; ++tau) {
    double d = 0;
    for (size_t j = from; j < from + window; ++j) {
      const double diff = double(x[j]) - x[j + tau];
      d += diff * diff;
    }
    running += d;
    cmnd[tau] = running > 0 ? d * static_cast<double>(tau) / running : 1.0;
  }
  std::optional<size_t> best;
  for (size_t tau = minLag; tau <= maxLag && !best; ++tau) {
    if (cmnd[tau] >= kYinThreshold) continue;
    while (tau + 1 <= maxLag && cmnd[tau + 1] < cmnd[tau]) ++tau;
    best = tau;
  }
  if (!best) return std::nullopt;
  // Between samples, by the parabola through the minimum and its neighbours.
  const size_t t = *best;
  const double a = cmnd[t - 1], b = cmnd[t], c = cmnd[t + 1];
  const double bend = a - 2 * b + c;
  const double period = static_cast<double>(t) + (bend > 0 ? 0.5 * (a - c) / bend : 0.0);
  return static_cast<int>(std::lround(69.0 + 12.0 * std::log2(rate / period / 440.0)));
}

}  // namespace

std::vector<int> EstimateNotes(const std::vector<float>& stereo, int rate) {
  std::vector<int> notes;
  for (const THeardNote& n : EstimateNoteTimes(stereo, rate)) notes.push_back(n.Note);
  return notes;
}

std::vector<THeardNote> EstimateNoteTimes(const std::vector<float>& stereo, int rate) {
  const std::vector<float> x = Decimated(stereo);
  rate /= kDecimation;
  const size_t hop = static_cast<size_t>(rate * kHopSeconds);
  const size_t window = static_cast<size_t>(rate * kWindowSeconds);
  const size_t reach = window + static_cast<size_t>(rate / kLowestHz) + 2;
  if (x.size() < reach) return {};

  // The pitch every hop, none where it is silent or has no clear pitch.
  std::vector<double> db;
  for (size_t p = 0; p + reach <= x.size(); p += hop) db.push_back(Db(MeanSquare(x, p, window)));
  const double floorDb = *std::max_element(db.begin(), db.end()) + kFloorDb;
  std::vector<std::optional<int>> pitch(db.size());
  for (size_t h = 0; h < db.size(); ++h)
    if (db[h] >= floorDb) pitch[h] = Note(x, h * hop, window, rate);

  // Stretches where one pitch holds, neighbours of the same pitch joined: one note each,
  // unless it is struck again within.
  struct TStretch {
    int Note;
    size_t From, To;  // samples
  };
  std::vector<TStretch> stretches;
  for (size_t h = 0; h < pitch.size();) {
    size_t end = h + 1;
    while (end < pitch.size() && pitch[end] == pitch[h]) ++end;
    if (pitch[h] && end - h >= kStableHops) {
      if (!stretches.empty() && stretches.back().Note == *pitch[h])
        stretches.back().To = end * hop;
      else
        stretches.push_back({*pitch[h], h * hop, end * hop});
    }
    h = end;
  }
  // A strike inside a stretch, after which its pitch holds on, is that note again; a
  // strike that a new pitch soon follows belongs to the next stretch.
  const size_t refractory = static_cast<size_t>(rate * kRefractorySeconds);
  const size_t holdsOn = static_cast<size_t>(rate * kRestruckHoldsSeconds);
  const std::vector<size_t> strikes = Strikes(x, rate, floorDb);
  const auto seconds = [rate](size_t sample) { return static_cast<double>(sample) / rate; };
  // A note's time is its strike's: the pitch settles some tens of milliseconds later,
  // and not alike for every note.
  const size_t settles = static_cast<size_t>(rate * kSettleSeconds);
  const auto struck = [&](const TStretch& s) {
    size_t at = s.From;
    for (size_t strike : strikes)
      if (strike <= s.From && strike + settles >= s.From) at = strike;
    return at;
  };
  std::vector<THeardNote> notes;
  for (const TStretch& s : stretches) {
    notes.push_back({s.Note, seconds(struck(s))});
    for (size_t strike : strikes)
      if (strike > s.From + refractory && strike + holdsOn <= s.To)
        notes.push_back({s.Note, seconds(strike)});
  }
  return notes;
}

double ToneStrength(const std::vector<float>& stereo, int rate, double hz) {
  double re = 0, im = 0;
  const size_t frames = stereo.size() / 2;
  for (size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i);
    const double phase = 2 * std::numbers::pi * hz * t / rate;
    const double window =
        0.5 - 0.5 * std::cos(2 * std::numbers::pi * t / static_cast<double>(frames));
    re += window * stereo[2 * i] * std::cos(phase);
    im += window * stereo[2 * i] * std::sin(phase);
  }
  return frames == 0 ? 0 : std::hypot(re, im) / static_cast<double>(frames);
}

double KeyHz(int key) {
  return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}
