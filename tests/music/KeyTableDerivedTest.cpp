// The key table's texts are stored exactly as the window shows them, none computed; the
// music core derives every one of them from the key alone and must find the same.
#include <gtest/gtest.h>

#include "app/key_table.h"
#include "music/MusicText.h"
#include "music/Scale.h"

namespace {

TEST(KeyTableDerivedTest, EveryRowsSignatureAndScalesAreWhatTheCoreDerives) {
  const TNoteNaming english = TNoteNaming::English();
  const auto circle = CircleOfFifths();
  ASSERT_EQ(kKeyTable.size(), circle.size());
  for (size_t i = 0; i < kKeyTable.size(); ++i) {
    const TKeyRow& row = kKeyTable[i];
    const TKey& key = circle[i];
    SCOPED_TRACE(row.Disc);
    // D's row keeps the one leading space the main window shows; the text is the same.
    std::string_view signature = row.Signature;
    if (signature.starts_with(' ')) signature.remove_prefix(1);
    EXPECT_EQ(SignatureShortText(key.Signature(), english), signature);
    EXPECT_EQ(ScaleShortText(ScaleOverOctave(key.Tonic, TScaleKind::Major), english),
              row.MajorScale);
    const TPitch minor = ScaleTonic(key, TScaleKind::NaturalMinor);
    EXPECT_EQ(ScaleShortText(ScaleOverOctave(minor, TScaleKind::NaturalMinor), english),
              row.MinorScale);
  }
}

}  // namespace
