#include "tests/harness/PitchEstimate.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kHopSeconds = 0.005;
// A note starts where the energy rises this much within a few hops, above a floor
// relative to the loudest moment, and not within the refractory time of the last one.
constexpr double kRiseDb = 6.0;
constexpr int kRiseHops = 3;
constexpr double kFloorDb = -40.0;
constexpr double kRefractorySeconds = 0.06;
// The pitch is read after the hammer's noise, over a window long enough for the
// lowest note's period several times.
constexpr double kSettleSeconds = 0.03;
constexpr double kWindowSeconds = 0.035;
constexpr double kLowestHz = 60.0;
constexpr double kHighestHz = 2200.0;
constexpr double kYinThreshold = 0.15;
constexpr double kYinAcceptable = 0.35;

std::vector<float> Mono(const std::vector<float>& stereo) {
  std::vector<float> mono(stereo.size() / 2);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
  return mono;
}

std::vector<size_t> Onsets(const std::vector<float>& mono, int rate) {
  const size_t hop = std::max<size_t>(1, static_cast<size_t>(rate * kHopSeconds));
  std::vector<double> db;
  for (size_t start = 0; start + hop <= mono.size(); start += hop) {
    double energy = 0;
    for (size_t i = start; i < start + hop; ++i) energy += double(mono[i]) * mono[i];
    db.push_back(10.0 * std::log10(energy / hop + 1e-20));
  }
  std::vector<size_t> onsets;
  if (db.empty()) return onsets;
  const double floor = *std::max_element(db.begin(), db.end()) + kFloorDb;
  const size_t refractory = static_cast<size_t>(kRefractorySeconds / kHopSeconds);
  std::optional<size_t> last;
  for (size_t k = 0; k < db.size(); ++k) {
    if (db[k] < floor) continue;
    double before = 10.0 * std::log10(1e-20);
    if (k > 0) {
      before = db[k - 1];
      for (size_t j = k - std::min<size_t>(k, kRiseHops); j < k; ++j)
        before = std::min(before, db[j]);
    }
    if (db[k] - before < kRiseDb) continue;
    if (last && k - *last < refractory) continue;
    last = k;
    onsets.push_back(k * hop);
  }
  return onsets;
}

// The period in samples of x[from...], by YIN, or nothing when it has none.
std::optional<double> Period(const std::vector<float>& x, size_t from, int rate) {
  const size_t minLag = static_cast<size_t>(rate / kHighestHz);
  const size_t maxLag = static_cast<size_t>(rate / kLowestHz);
  const size_t window = static_cast<size_t>(rate * kWindowSeconds);
  if (from + window + maxLag + 1 > x.size()) return std::nullopt;
  std::vector<double> d(maxLag + 2, 0.0);
  for (size_t tau = 1; tau <= maxLag + 1; ++tau) {
    double sum = 0;
    for (size_t j = from; j < from + window; ++j) {
      const double diff = double(x[j]) - x[j + tau];
      sum += diff * diff;
    }
    d[tau] = sum;
  }
  // The cumulative mean normalised difference.
  std::vector<double> cmnd(maxLag + 2, 1.0);
  double running = 0;
  for (size_t tau = 1; tau <= maxLag + 1; ++tau) {
    running += d[tau];
    cmnd[tau] = running > 0 ? d[tau] * tau / running : 1.0;
  }
  std::optional<size_t> best;
  for (size_t tau = minLag; tau <= maxLag; ++tau) {
    if (cmnd[tau] < kYinThreshold) {
      while (tau + 1 <= maxLag && cmnd[tau + 1] < cmnd[tau]) ++tau;
      best = tau;
      break;
    }
  }
  if (!best) {
    const auto lowest = std::min_element(cmnd.begin() + minLag, cmnd.begin() + maxLag + 1);
    if (*lowest > kYinAcceptable) return std::nullopt;
    best = static_cast<size_t>(lowest - cmnd.begin());
  }
  // Between samples, by the parabola through the minimum and its neighbours.
  const size_t t = *best;
  const double a = cmnd[t - 1], b = cmnd[t], c = cmnd[t + 1];
  const double bend = a - 2 * b + c;
  return t + (bend > 0 ? 0.5 * (a - c) / bend : 0.0);
}

}  // namespace

std::vector<size_t> NoteOnsets(const std::vector<float>& stereo, int rate) {
  return Onsets(Mono(stereo), rate);
}

std::vector<int> EstimateNotes(const std::vector<float>& stereo, int rate) {
  const std::vector<float> mono = Mono(stereo);
  std::vector<int> notes;
  for (size_t onset : Onsets(mono, rate)) {
    const auto period = Period(mono, onset + static_cast<size_t>(rate * kSettleSeconds), rate);
    if (!period) continue;
    const double hz = rate / *period;
    notes.push_back(static_cast<int>(std::lround(69.0 + 12.0 * std::log2(hz / 440.0))));
  }
  return notes;
}
