// The key table obeys its own rules: every scale is a correctly spelled major scale or
// its relative minor, every signature names the scale's accidentals in order, disc
// labels and file names are spelled from the tonics, and the discs go round the circle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "app/key_table.h"

namespace {

std::vector<std::string> Names(std::string_view scale) {
  std::vector<std::string> names;
  size_t start = 0;
  for (size_t space = scale.find(' '); space != std::string_view::npos;
       start = space + 1, space = scale.find(' ', start))
    names.emplace_back(scale.substr(start, space - start));
  return names;
}

// Pitch class of a note name such as "F#" or "Bb".
int Pitch(const std::string& name) {
  static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int p = kNatural[name[0] - 'A'];
  if (name.size() == 2) p += name[1] == '#' ? 1 : -1;
  return (p + 12) % 12;
}

// A tonic spelled as disc labels and file names spell it.
std::string Spelled(const std::string& tonic) {
  if (tonic == "Bb") return tonic;
  std::string s = tonic;
  s[0] = static_cast<char>(s[0] - 'A' + 'a');
  return s;
}

// Checks the form of a scale text: eight well-formed names, tonic to tonic, single
// spaces, one space after the last.
void ExpectScaleText(std::string_view scale) {
  ASSERT_FALSE(scale.empty());
  EXPECT_NE(scale.front(), ' ');
  EXPECT_EQ(scale.back(), ' ');
  EXPECT_EQ(scale.find("  "), std::string_view::npos);
  const std::vector<std::string> names = Names(scale);
  ASSERT_EQ(names.size(), 8u) << scale;
  EXPECT_EQ(names.front(), names.back()) << scale;
  for (const std::string& n : names) {
    EXPECT_TRUE(n[0] >= 'A' && n[0] <= 'G') << n;
    EXPECT_TRUE(n.size() == 1 || (n.size() == 2 && (n[1] == '#' || n[1] == 'b'))) << n;
  }
}

TEST(KeyTableTest, ScaleTextsAreEightNamesTonicToTonicWithATrailingSpace) {
  for (const TKeyRow& row : kKeyTable) {
    SCOPED_TRACE(row.Disc);
    ExpectScaleText(row.MajorScale);
    ExpectScaleText(row.MinorScale);
  }
}

TEST(KeyTableTest, MajorScalesStepByTonesAndSemitonesThroughSuccessiveLetters) {
  constexpr int kSteps[] = {2, 2, 1, 2, 2, 2, 1};
  for (const TKeyRow& row : kKeyTable) {
    SCOPED_TRACE(row.Disc);
    const std::vector<std::string> n = Names(row.MajorScale);
    ASSERT_EQ(n.size(), 8u);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ((Pitch(n[i + 1]) - Pitch(n[i]) + 12) % 12, kSteps[i]) << n[i] << " to " << n[i + 1];
      EXPECT_EQ((n[i][0] - 'A' + 1) % 7, n[i + 1][0] - 'A') << n[i] << " to " << n[i + 1];
    }
  }
}

TEST(KeyTableTest, MinorScaleIsTheMajorScaleFromItsSixthDegree) {
  for (const TKeyRow& row : kKeyTable) {
    SCOPED_TRACE(row.Disc);
    const std::vector<std::string> major = Names(row.MajorScale);
    const std::vector<std::string> minor = Names(row.MinorScale);
    ASSERT_EQ(major.size(), 8u);
    ASSERT_EQ(minor.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(minor[i], major[(i + 5) % 7]) << "degree " << i + 1;
  }
}

TEST(KeyTableTest, SignatureNamesTheScalesAccidentalsInTheOrderTheyAreAdded) {
  const std::vector<std::string> sharps = {"f", "c", "g", "d", "a", "e", "b"};
  const std::vector<std::string> flats = {"B", "e", "a", "d", "g", "c", "f"};
  for (const TKeyRow& row : kKeyTable) {
    SCOPED_TRACE(row.Disc);
    const std::vector<std::string> names = Names(row.MajorScale);
    ASSERT_EQ(names.size(), 8u);
    int sharp = 0, flat = 0;
    for (int i = 0; i < 7; ++i) {
      if (names[i].size() == 2 && names[i][1] == '#') ++sharp;
      if (names[i].size() == 2 && names[i][1] == 'b') ++flat;
    }
    ASSERT_TRUE(sharp == 0 || flat == 0);
    std::string expected = "no # or b";
    if (sharp + flat > 0) {
      const std::vector<std::string>& order = sharp ? sharps : flats;
      expected = std::to_string(sharp + flat) + (sharp ? "# " : "b ");
      for (int i = 0; i < sharp + flat; ++i) expected += (i ? "," : "") + order[i];
    }
    // D's signature alone begins with a space.
    if (row.Disc == "Panel3") expected = " " + expected;
    EXPECT_EQ(row.Signature, expected);
  }
}

TEST(KeyTableTest, DiscLabelsAndFileNamesAreSpelledFromTheTonics) {
  std::set<std::string_view> files;
  for (const TKeyRow& row : kKeyTable) {
    SCOPED_TRACE(row.Disc);
    const std::string majorTonic = Names(row.MajorScale).at(0);
    const std::string minorTonic = Names(row.MinorScale).at(0);
    EXPECT_EQ(row.DiscLabel, Spelled(majorTonic));
    EXPECT_EQ(row.MajorFile, Spelled(majorTonic) + "maj.mid");
    EXPECT_EQ(row.MinorFile, Spelled(minorTonic) + "min.mid");
    files.insert(row.MajorFile);
    files.insert(row.MinorFile);
  }
  EXPECT_EQ(files.size(), 30u) << "every file name differs";
}

TEST(KeyTableTest, EdgeCasesAreSpelledExactly) {
  EXPECT_EQ(FindKeyRow("Panel3")->Signature, " 2# f,c");
  EXPECT_EQ(FindKeyRow("Panel8")->MajorScale, "C# D# E# F# G# A# B# C# ");
  EXPECT_EQ(FindKeyRow("Panel8")->MinorScale, "A# B# C# D# E# F# G# A# ");
  EXPECT_EQ(FindKeyRow("Panel10")->DiscLabel, "Bb");
  EXPECT_EQ(FindKeyRow("Panel10")->MajorFile, "Bbmaj.mid");
  EXPECT_EQ(FindKeyRow("Panel13")->MinorFile, "Bbmin.mid");
  EXPECT_EQ(FindKeyRow("Panel15")->MinorFile, "abmin.mid");
}

TEST(KeyTableTest, DiscsGoClockwiseThroughTheSharpsAndAnticlockwiseThroughTheFlats) {
  // The big circle's centre and radius in the window's client area.
  constexpr double kCx = 23 + 337 / 2.0, kCy = 41 + 337 / 2.0, kRadius = 337 / 2.0;
  auto clockwiseFromTop = [&](const TKeyRow& row) {
    const double x = row.Left + kDiscSize / 2.0 - kCx, y = row.Top + kDiscSize / 2.0 - kCy;
    const double a = std::atan2(x, -y) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
  };
  for (size_t i = 0; i < kKeyTable.size(); ++i) {
    const TKeyRow& row = kKeyTable[i];
    SCOPED_TRACE(row.Disc);
    EXPECT_EQ(row.Disc, "Panel" + std::to_string(i + 1));
    const double d = std::hypot(row.Left + kDiscSize / 2.0 - kCx, row.Top + kDiscSize / 2.0 - kCy);
    EXPECT_NEAR(d, kRadius, 25) << "on the big circle's rim";
    // C at the top; C sharp (the last sharp key) and C flat meet near the bottom.
    if (i >= 1 && i < 8) {
      EXPECT_GT(clockwiseFromTop(row), clockwiseFromTop(kKeyTable[i - 1]) + 10);
    } else if (i == 8) {
      EXPECT_GT(clockwiseFromTop(row), 300);
    } else if (i > 8) {
      EXPECT_LT(clockwiseFromTop(row), clockwiseFromTop(kKeyTable[i - 1]) - 10);
    }
  }
  EXPECT_EQ(kKeyTable[7].Left, 180);
  EXPECT_EQ(kKeyTable[14].Left, 114);
}

TEST(KeyTableTest, RowLookupFindsEachDiscAndNothingElse) {
  for (const TKeyRow& row : kKeyTable) EXPECT_EQ(FindKeyRow(row.Disc), &row);
  for (const char* name : {"Panel0", "Panel16", "Shape1", "Label2", ""})
    EXPECT_EQ(FindKeyRow(name), nullptr) << name;
  static_assert(&KeyRowOf("Panel12") == &kKeyTable[11]);
}

}  // namespace
