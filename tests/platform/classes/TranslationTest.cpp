// The translation helper gives each marked text in the chosen language from its
// catalogue (by context where one is given, in the language's plural forms where a
// number counts), falls back to the English text where the catalogue has none, changes
// language at once when asked, and hands back the English text itself while the language
// is English.
#include <gtest/gtest.h>

#include <string>

#include "platform/classes/Translation.h"

namespace {

const std::filesystem::path kCatalogues = TONMIRA_TEST_LOCALEDIR;

class TranslationTest : public ::testing::Test {
 protected:
  // The chosen language is shared by the whole process, so each test hands it back as English.
  void TearDown() override { Translation::UseLanguage("", kCatalogues); }
};

TEST_F(TranslationTest, EnglishGivesTheMarkedTextItself) {
  ASSERT_TRUE(Translation::UseLanguage("", kCatalogues));
  const char* text = "major scale";
  // EXPECT_EQ on two char pointers compares addresses, where EXPECT_STREQ compares characters;
  // only the former can show that no copy was made.
  EXPECT_EQ(_(text), text) << "the English text is the key itself, not a copy";
  EXPECT_STREQ(C_("musical key", "key"), "key");
  // NC_ yields a key that carries its context along, so Text must take the context off again when
  // it gives back the English.
  EXPECT_STREQ(Translation::Text(NC_("musical key", "key")), "key");
  // English uses the singular for 1 alone, so 0 takes the plural. The {n} stays in the result:
  // choosing the form and filling in the number are separate steps.
  EXPECT_STREQ(CP_("signature", "{n} sharp", "{n} sharps", 1), "{n} sharp");
  EXPECT_STREQ(CP_("signature", "{n} sharp", "{n} sharps", 0), "{n} sharps");
  EXPECT_STREQ(P_("{n} flat", "{n} flats", 2), "{n} flats");
  EXPECT_EQ(Translation::Language(), "");
}

TEST_F(TranslationTest, ACatalogueGivesEachTextByItsContextAndFallsBackToEnglish) {
  struct TCase {
    const char* Language;
    const char* Key;
    const char* Expected;
  };
  // The context is part of the key: German has "Taste" and "Tonart" for the same English word. A
  // missing entry never borrows from another context, so the French keyboard key stays "key" and
  // does not become "tonalité".
  const TCase cases[] = {
      {"de", "major scale", "Dur-Tonleiter"},
      {"de", NC_("key of the keyboard", "key"), "Taste"},
      {"de", NC_("musical key", "key"), "Tonart"},
      {"de", "key", "key"},  // no text without a context
      {"de", "minor scale", "minor scale"},
      {"fr", "major scale", "gamme majeure"},
      {"fr", NC_("musical key", "key"), "tonalité"},
      {"fr", NC_("key of the keyboard", "key"), "key"},
      {"fr", "Cannot find {file} in {folder}", "Cannot find {file} in {folder}"},
  };
  for (const TCase& c : cases) {
    // An assertion that stops the test, since the texts compared below mean nothing if the
    // catalogue did not load. Going from de to fr also covers a change between two catalogues.
    ASSERT_TRUE(Translation::UseLanguage(c.Language, kCatalogues)) << c.Language;
    EXPECT_EQ(Translation::Language(), c.Language);
    EXPECT_STREQ(Translation::Text(c.Key), c.Expected) << c.Language << ": " << c.Key;
  }
}

TEST_F(TranslationTest, CountingTextsTakeTheLanguagesPluralForm) {
  struct TCase {
    const char* Language;
    unsigned long Count;
    const char* Expected;
  };
  // The rule for choosing the form belongs to the language: French counts 0 as singular, "{n}
  // dièse", where English and German take the plural.
  const TCase cases[] = {
      {"", 0, "{n} sharps"},   {"", 1, "{n} sharp"},   {"", 2, "{n} sharps"},
      {"de", 0, "{n} Kreuze"}, {"de", 1, "{n} Kreuz"}, {"de", 7, "{n} Kreuze"},
      {"fr", 0, "{n} dièse"},  {"fr", 1, "{n} dièse"}, {"fr", 2, "{n} dièses"},
  };
  for (const TCase& c : cases) {
    ASSERT_TRUE(Translation::UseLanguage(c.Language, kCatalogues));
    EXPECT_STREQ(CP_("signature", "{n} sharp", "{n} sharps", c.Count), c.Expected)
        << "\"" << c.Language << "\", " << c.Count;
  }
}

TEST_F(TranslationTest, ALanguageWithoutACatalogueLeavesTheTextsInEnglish) {
  // German is loaded first so that the failure has something to undo: a language that cannot be
  // had must lead to English, not leave the former one in use.
  ASSERT_TRUE(Translation::UseLanguage("de", kCatalogues));
  EXPECT_FALSE(Translation::UseLanguage("it", kCatalogues));
  EXPECT_EQ(Translation::Language(), "");
  EXPECT_STREQ(_("major scale"), "major scale");
  // The name that worked above now fails because the folder holds no catalogue for it.
  EXPECT_FALSE(Translation::UseLanguage("de", kCatalogues / "nowhere"));
  EXPECT_STREQ(_("major scale"), "major scale");
}

TEST(FormatText, PutsEachValueWhereItsBlankStands) {
  struct TCase {
    const char* Pattern;
    const char* Expected;
  };
  // Blanks are found by name, so a translation may reorder or repeat them. In "{{file}}" only the
  // inner pair is a blank, and the outer braces stay as text. An unknown name, an empty or spaced
  // one, or a brace left open is copied unchanged.
  const TCase cases[] = {
      {"Cannot find {file} in {folder}", "Cannot find gmaj.mid in /tmp"},
      {"In {folder} fehlt {file}", "In /tmp fehlt gmaj.mid"},
      {"{file}, {file} and {folder}{folder}", "gmaj.mid, gmaj.mid and /tmp/tmp"},
      {"{size} and {} and { file} stay", "{size} and {} and { file} stay"},
      {"{{file}}", "{gmaj.mid}"},
      {"ends with {file", "ends with {file"},
      {"}{file}{", "}gmaj.mid{"},
      {"", ""},
  };
  const std::string folder = "/tmp";
  for (const TCase& c : cases)
    EXPECT_EQ(FormatText(c.Pattern, {{"file", "gmaj.mid"}, {"folder", folder}}), c.Expected)
        << c.Pattern;
}

}  // namespace
