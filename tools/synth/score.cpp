/*
 * Reads a score, word by word, into notes with times in seconds and pitches in hertz. ScoreReader
 * keeps the tempo, bar length, instrument and position from one line to the next, so a track or a
 * bar may run over several lines, while a keyword's values must stand on its own line. Helpers
 * report a bad word through Fail, and ReadScore puts the line number in front.
 */
#include "synth/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kestrum::synth {
namespace {

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

double Number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end()) Fail("write a number in place of '{}'", text);
  return value;
}

double Positive(std::string_view text) {
  const double value = Number(text);
  // Written this way round so that NaN fails as well.
  if (!(value > 0)) Fail("write a number above 0 in place of '{}'", text);
  return value;
}

// "A4" is 440; "F#3" and "Bb5" have accidentals.
double Hertz(std::string_view name) {
  // A letter's index is its semitones above C, and the dots stand for the black keys.
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  constexpr int kSemitonesUpToA4 = 57;
  // The length test makes name[1] readable below, and a dot is refused because it would be found
  // in kOctave.
  const size_t letter = name.size() < 2 || name[0] == '.' ? name.npos : kOctave.find(name[0]);
  if (letter == name.npos) Fail("write a note such as C5 or F#4 in place of '{}'", name);
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const double octave = Number(name.substr(accidental ? 2 : 1));
  // A4 is 4 * 12 + 9 = 57, hence 440; F#3 is 36 + 5 + 1 = 42, which is 15 semitones lower, or
  // about 185.
  const double semitones = octave * 12 + static_cast<double>(letter) + accidental;
  return 440 * std::exp2((semitones - kSemitonesUpToA4) / 12);
}

// Cuts the last `mark` and what follows it off `text`, and returns what followed.
std::string_view CutSuffix(std::string_view& text, char mark, std::string_view otherwise) {
  const size_t at = text.rfind(mark);
  if (at == text.npos) return otherwise;
  const std::string_view suffix = text.substr(at + 1);
  text = text.substr(0, at);
  return suffix;
}

class ScoreReader {
 public:
  void ReadLine(const std::string& line) {
    words = std::istringstream(line.substr(0, line.find("//")));
    for (std::string word; words >> word;) Read(word);
  }

  Score score;

 private:
  std::string Next() {
    std::string word;
    if (!(words >> word)) Fail("add the missing value at the end of the line");
    return word;
  }

  void Read(const std::string& word) {
    if (word == "tempo") {
      // Holds for the notes read from here on: a tempo of 120 makes a beat 0.5 seconds.
      secondsPerBeat = 60 / Positive(Next());
    } else if (word == "bar") {
      beatsPerBar = Positive(Next());
    } else if (word == "loop") {
      score.loops = true;
    } else if (word == "loudness") {
      score.loudness = Number(Next());
    } else if (word == "room") {
      score.roomDecay = Positive(Next());
      score.roomLevel = Positive(Next());
    } else if (word == "track") {
      BeginTrack();
    } else if (word == "|") {
      EndBar();
    } else {
      ReadNotes(word);
    }
  }

  void BeginTrack() {
    const std::string name = Next();
    instrument = FindInstrument(name);
    if (!instrument) Fail("there is no '{}'; choose from tools/synth/instruments.cpp", name);
    trackGain = Positive(Next());
    // Every track starts at the beginning, so tracks sound together.
    time = 0;
    beatsInBar = 0;
  }

  void EndBar() {
    // Bar lines only check the count and do not move the time. The tolerance is for fractions such
    // as 0.1, which do not add up exactly.
    if (std::abs(beatsInBar - beatsPerBar) > 1e-6) {
      Fail("a bar has {} beats; make it {}", beatsInBar, beatsPerBar);
    }
    beatsInBar = 0;
  }

  void ReadNotes(std::string_view word) {
    if (!instrument) Fail("begin a track before '{}'", word);
    const double gain = trackGain * Positive(CutSuffix(word, '@', "1"));
    const double beats = Positive(CutSuffix(word, ':', "1"));
    const double length = beats * secondsPerBeat;
    // A rest adds no notes but still takes up its beats.
    if (word != "-") {
      std::istringstream chord{std::string(word)};
      for (std::string member; std::getline(chord, member, '+');) {
        std::string_view from = member;
        // Without a slide the end pitch is the member itself, the same as the start.
        const std::string_view to = CutSuffix(from, '>', member);
        score.notes.push_back({instrument, time, length, Hertz(from), Hertz(to), gain});
      }
    }
    time += length;
    beatsInBar += beats;
    // Counts rests too, so a closing rest lengthens a loop.
    score.length = std::max(score.length, time);
  }

  std::istringstream words;
  double secondsPerBeat = 1;
  double beatsPerBar = 4;
  const Instrument* instrument = nullptr;
  double trackGain = 1;
  double time = 0;
  double beatsInBar = 0;
};

}  // namespace

Score ReadScore(std::istream& text) {
  ScoreReader reader;
  int number = 1;
  for (std::string line; std::getline(text, line); ++number) {
    try {
      reader.ReadLine(line);
    } catch (const std::runtime_error& error) {
      Fail("line {}: {}", number, error.what());
    }
  }
  if (reader.score.notes.empty()) Fail("add a track with at least one note");
  return reader.score;
}

}  // namespace kestrum::synth
