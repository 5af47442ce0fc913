// Builds the game's sounds from the score: soft effects and calm music, written as mono 16-bit WAV files at
// 22050 Hz. Usage: synth SCORE OUT_FOLDER. Every file is levelled to the same loudness, kept below full scale
// and faded at both ends, so that it starts and stops without a click.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeakLimit = 0.79;  // about -2 dBFS
constexpr double kEdgeFadeSeconds = 0.006;
constexpr double kHighest = 9000;  // Hz, well below half the rate

using Samples = std::vector<double>;

double NoteFrequency(const std::string& note) {
  static const std::map<char, int> kSteps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                             {'G', 7}, {'A', 9}, {'B', 11}};
  size_t i = 0;
  int semitone = kSteps.at(note.at(i++));
  if (i < note.size() && note[i] == '#') semitone++, i++;
  if (i < note.size() && note[i] == 'b') semitone--, i++;
  const int octave = std::stoi(note.substr(i));
  const int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A chord symbol: a root with its octave, then a quality ("C3maj7", "A2m7", "G2sus4").
std::vector<double> ChordFrequencies(const std::string& symbol) {
  static const std::map<std::string, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},      {"m", {0, 3, 7}},          {"maj7", {0, 4, 7, 11}},    {"m7", {0, 3, 7, 10}},
      {"7", {0, 4, 7, 10}}, {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},        {"add9", {0, 4, 7, 14}},
      {"6", {0, 4, 7, 9}},  {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}};
  size_t i = 1;
  if (i < symbol.size() && (symbol[i] == '#' || symbol[i] == 'b')) i++;
  while (i < symbol.size() && std::isdigit(static_cast<unsigned char>(symbol[i]))) i++;
  const double root = NoteFrequency(symbol.substr(0, i));
  std::vector<double> out;
  for (int step : kQualities.at(symbol.substr(i))) out.push_back(root * std::pow(2.0, step / 12.0));
  return out;
}

// The timbres: each a sum of partials (ratio, level) under an attack and an exponential decay.
struct Voice {
  std::vector<std::pair<double, double>> partials;
  double attack, decay, release;  // seconds; decay is the time to fall by 1/e
};

const std::map<std::string, Voice>& Voices() {
  static const std::map<std::string, Voice> kVoices = {
      {"bell", {{{1, 1}, {2, 0.28}, {3, 0.08}, {4.2, 0.03}}, 0.006, 0.9, 0.08}},
      {"pluck", {{{1, 1}, {2, 0.18}, {3, 0.05}}, 0.004, 0.35, 0.05}},
      {"pad", {{{1, 1}, {1.003, 0.6}, {2, 0.12}}, 0.45, 6.0, 0.6}},
      {"bass", {{{1, 1}, {2, 0.15}}, 0.02, 1.6, 0.12}},
      {"soft", {{{1, 1}, {2, 0.1}}, 0.01, 0.25, 0.04}},
      {"glass", {{{1, 1}, {2.76, 0.2}, {5.4, 0.06}}, 0.003, 0.5, 0.05}},
  };
  return kVoices;
}

// Adds one tone to the buffer; its pitch glides from f0 to f1 over its length.
void AddTone(Samples& out, double start, double seconds, double f0, double f1, double level, const Voice& v) {
  const size_t first = size_t(start * kRate);
  const size_t count = size_t((seconds + v.release) * kRate);
  if (out.size() < first + count) out.resize(first + count, 0.0);
  std::vector<double> phases(v.partials.size(), 0.0);
  const double fall = std::exp(-1.0 / (v.decay * kRate));
  const double glide = std::pow(f1 / f0, 1.0 / std::max(seconds * kRate, 1.0));
  double decay = 1, f = f0;
  for (size_t n = 0; n < count; ++n) {
    const double t = double(n) / kRate;
    if (t < seconds) f *= glide;
    decay *= fall;
    double env = std::min(t / v.attack, 1.0) * decay;
    if (t > seconds) env *= 0.5 + 0.5 * std::cos(kPi * std::min((t - seconds) / v.release, 1.0));
    double s = 0;
    for (size_t p = 0; p < v.partials.size(); ++p) {
      if (f * v.partials[p].first > kHighest) continue;  // above it a partial would fold back as noise
      phases[p] += 2 * kPi * f * v.partials[p].first / kRate;
      s += v.partials[p].second * std::sin(phases[p]);
    }
    out[first + n] += level * env * s;
  }
}

// Soft noise, low-passed by a one-pole filter: the breath of a box lid or a spin.
void AddNoise(Samples& out, double start, double seconds, double level, double cutoff) {
  const size_t first = size_t(start * kRate), count = size_t(seconds * kRate);
  if (out.size() < first + count) out.resize(first + count, 0.0);
  uint32_t seed = 12345;
  const double a = std::exp(-2 * kPi * cutoff / kRate);
  double y = 0;
  for (size_t n = 0; n < count; ++n) {
    seed = seed * 1664525u + 1013904223u;
    const double white = double(seed >> 8) / double(1 << 24) * 2 - 1;
    y = (1 - a) * white + a * y;
    const double t = double(n) / count;
    out[first + n] += level * y * std::sin(kPi * t);  // swells and fades: no edges
  }
}

// A small room: a few feedback delays, mixed in softly.
void AddRoom(Samples& s, double wet) {
  const int delays[] = {1103, 1447, 1789, 2011};
  Samples room(s.size() + kRate, 0.0);
  for (int d : delays) {
    Samples line(room.size(), 0.0);
    for (size_t n = 0; n < line.size(); ++n) {
      const double in = n < s.size() ? s[n] : 0.0;
      line[n] = in + (n >= size_t(d) ? 0.62 * line[n - size_t(d)] : 0.0);
      room[n] += line[n] * 0.25;
    }
  }
  s.resize(room.size(), 0.0);
  for (size_t n = 0; n < s.size(); ++n) s[n] += wet * room[n];
}

double Rms(const Samples& s) {
  double sum = 0;
  size_t active = 0;
  for (double v : s)
    if (std::abs(v) > 1e-4) sum += v * v, ++active;
  return active ? std::sqrt(sum / double(active)) : 0;
}

double Peak(const Samples& s) {
  double p = 0;
  for (double v : s) p = std::max(p, std::abs(v));
  return p;
}

// Levels the sound to the loudness, never past the peak limit, trims the silent tail and fades both ends.
void Finish(Samples& s, double targetRms) {
  const double quiet = Peak(s) * 1e-3;  // -60 dB below the peak counts as the end
  while (!s.empty() && std::abs(s.back()) < quiet) s.pop_back();
  const double rms = Rms(s), peak = Peak(s);
  const double gain = std::min(targetRms / std::max(rms, 1e-9), kPeakLimit / std::max(peak, 1e-9));
  const size_t fade = size_t(kEdgeFadeSeconds * kRate);
  for (size_t n = 0; n < s.size(); ++n) {
    double edge = 1;
    if (n < fade) edge = 0.5 - 0.5 * std::cos(kPi * double(n) / double(fade));
    if (s.size() - 1 - n < fade)
      edge = std::min(edge, 0.5 - 0.5 * std::cos(kPi * double(s.size() - 1 - n) / double(fade)));
    s[n] *= gain * edge;
  }
}

void Put16(std::ofstream& f, uint16_t v) { f.put(char(v & 0xFF)).put(char(v >> 8)); }
void Put32(std::ofstream& f, uint32_t v) {
  Put16(f, uint16_t(v & 0xFFFF));
  Put16(f, uint16_t(v >> 16));
}

bool WriteWav(const std::string& path, const Samples& s) {
  std::ofstream f(path, std::ios::binary);
  const uint32_t bytes = uint32_t(s.size() * 2);
  f.write("RIFF", 4);
  Put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, kRate);
  Put32(f, kRate * 2);
  Put16(f, 2);
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, bytes);
  for (double v : s) Put16(f, uint16_t(int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
  return bool(f);
}

// One sound of the score, built up line by line.
struct Piece {
  std::string name;
  bool music = false;
  double beat = 0.5;  // seconds
  double room = 0.08;
  Samples samples;
  double leadTime = 0, chordTime = 0;
};

// "note:beats" tokens; "r" is a rest.
void PlayLine(Piece& p, std::istringstream& line, const std::string& voice, double level, double& clock) {
  std::string token;
  while (line >> token) {
    const size_t colon = token.find(':');
    const double beats = std::stod(token.substr(colon + 1));
    const std::string note = token.substr(0, colon);
    if (note != "r") {
      const double f = NoteFrequency(note);
      AddTone(p.samples, clock, beats * p.beat, f, f, level, Voices().at(voice));
    }
    clock += beats * p.beat;
  }
}

// Chord tokens "C3maj7:4": a pad, a bass on the first and third beat, and a quiet arpeggio in eighths.
void PlayChords(Piece& p, std::istringstream& line) {
  std::string token;
  while (line >> token) {
    const size_t colon = token.find(':');
    const double beats = std::stod(token.substr(colon + 1));
    const auto notes = ChordFrequencies(token.substr(0, colon));
    const double t = p.chordTime, length = beats * p.beat;
    for (double f : notes) AddTone(p.samples, t, length, f, f, 0.07, Voices().at("pad"));
    for (double b = 0; b < beats; b += 2)
      AddTone(p.samples, t + b * p.beat, std::min(2.0, beats - b) * p.beat, notes[0] / 2, notes[0] / 2, 0.22,
              Voices().at("bass"));
    const int steps = int(beats * 2);
    for (int i = 0; i < steps; ++i) {
      static const int kOrder[] = {0, 1, 2, 1, 3, 2, 1, 2};
      const double f = notes[size_t(kOrder[i % 8]) % notes.size()] * 2;
      AddTone(p.samples, t + i * p.beat / 2, p.beat / 2, f, f, 0.05, Voices().at("pluck"));
    }
    p.chordTime += length;
  }
}

// Effect lines: "tone VOICE F0 F1 START_MS LENGTH_MS LEVEL" and "noise START_MS LENGTH_MS LEVEL CUTOFF".
void PlayEffectLine(Piece& p, const std::string& kind, std::istringstream& line) {
  if (kind == "tone") {
    std::string voice, f0, f1;
    double start, length, level;
    line >> voice >> f0 >> f1 >> start >> length >> level;
    auto freq = [](const std::string& v) {
      return std::isdigit(static_cast<unsigned char>(v[0])) ? std::stod(v) : NoteFrequency(v);
    };
    AddTone(p.samples, start / 1000, length / 1000, freq(f0), freq(f1), level, Voices().at(voice));
  } else if (kind == "noise") {
    double start, length, level, cutoff;
    line >> start >> length >> level >> cutoff;
    AddNoise(p.samples, start / 1000, length / 1000, level, cutoff);
  }
}

bool Emit(Piece& p, const std::string& folder) {
  if (p.name.empty()) return true;
  AddRoom(p.samples, p.room);
  Finish(p.samples, p.music ? 0.11 : 0.14);
  const bool ok = WriteWav(folder + "/" + p.name + ".wav", p.samples);
  if (!ok) std::cerr << "synth: cannot write " << p.name << "\n";
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: synth SCORE OUT_FOLDER\n";
    return 2;
  }
  std::ifstream score(argv[1]);
  if (!score) {
    std::cerr << "synth: cannot read " << argv[1] << "\n";
    return 1;
  }
  Piece piece;
  std::string text;
  int lineNumber = 0;
  try {
    while (std::getline(score, text)) {
      ++lineNumber;
      std::istringstream line(text);
      std::string kind;
      if (!(line >> kind) || kind[0] == '#') continue;
      if (kind == "effect" || kind == "music") {
        if (!Emit(piece, argv[2])) return 1;
        piece = Piece{};
        line >> piece.name;
        piece.music = kind == "music";
      } else if (kind == "tempo") {
        double bpm;
        line >> bpm;
        piece.beat = 60.0 / bpm;
      } else if (kind == "room") {
        line >> piece.room;
      } else if (kind == "chords") {
        PlayChords(piece, line);
      } else if (kind == "lead") {
        PlayLine(piece, line, "bell", 0.16, piece.leadTime);
      } else {
        PlayEffectLine(piece, kind, line);
      }
    }
    if (!Emit(piece, argv[2])) return 1;
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ":" << lineNumber << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
