// Runs the build's pack_resources tool, which CMake places beside the test program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/Bmp.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The outcome of one run of the tool. Status stays at -1 unless the tool ended with a status of
// its own.
struct TRun {
  int Status = -1;
  std::string Output;  // standard output and standard error
};

// Keeps the hex digits of the text, whatever separates them, and reads them in pairs: "42 4d"
// gives the bytes 0x42 and 0x4D. An odd digit at the end is dropped. Letters a to f in an error
// message would count as digits too, so callers check the status of the run first.
std::vector<uint8_t> HexBytes(const std::string& text) {
  std::vector<uint8_t> bytes;
  std::string digits;
  for (char c : text)
    if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
  // Testing i + 1 keeps both digits of a pair in range. The filter above has left only hex digits,
  // so stoi cannot fail.
  for (size_t i = 0; i + 1 < digits.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}

// Writes input files into a temporary folder, runs the real tool on them as a separate process and
// checks its status and output. Pictures are checked by decoding the BMP that --hex prints, so
// these tests also depend on DecodeBmp.
class PackResources : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    return folder_.Write(name, text);
  }
  // Only builds the path, so it also serves for files that the tool is to write or must not write.
  std::string Path(const std::string& name) const { return (folder_.Path() / name).string(); }

  TRun Run(const std::vector<std::string>& arguments) {
    // The link to the running program gives the folder of the test binary, so the tool is found
    // whatever the current folder is.
    std::vector<std::string> argv{
        (fs::read_symlink("/proc/self/exe").parent_path() / "pack_resources").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    TProcess tool(argv, {.StderrToOutput = true});
    TRun run;
    // The output is read before the status is asked for: a tool that fills its pipe while nobody
    // reads would never end.
    run.Output = tool.ReadAll(60000);
    // A missing status becomes -1. The tests expect only 0, 1 or 2, so such a run counts as a
    // failure.
    run.Status = tool.Wait(0).value_or(-1);
    return run;
  }

  // Packs the text of a picture and decodes the result. Each call overwrites the same picture.pic,
  // so only one such picture exists at a time.
  TBmpImage Picture(const std::string& text) {
    const TRun run = Run({"--hex", Write("picture.pic", text)});
    // An ASSERT cannot stand in a function that returns a value, so decoding goes on even after a
    // failed run; the tool's output is shown to explain what follows.
    EXPECT_EQ(run.Status, 0) << run.Output;
    return DecodeBmp(HexBytes(run.Output));
  }

  TTempFolder folder_;
};

TEST_F(PackResources, PacksATextPictureAsA4BitBmp) {
  const TBmpImage image = Picture(R"(# a cross
size 3 2
bits 4
palette standard16
. = 255 255 255    # white
x = 128 0 0
pixels
x.x
.x.
)");
  EXPECT_EQ(image.Width, 3);
  EXPECT_EQ(image.Height, 2);
  EXPECT_EQ(image.BitsPerPixel, 4);
  EXPECT_EQ(image.Palette.size(), 16u);
  // Spot checks of the order of the table: a table with the right colours in other places would
  // still give the right pixels, but not these entries.
  EXPECT_EQ(image.Palette[1], clMaroon);
  EXPECT_EQ(image.Palette[7], clSilver);
  EXPECT_EQ(image.Palette[8], clGray);
  const TPixel x = ColorToPixel(clMaroon), o = ColorToPixel(clWhite);
  // Row by row from the top: "x.x" and then ".x.". The two rows differ, so a picture stored upside
  // down would give the opposite pattern and fail.
  EXPECT_EQ(image.Pixels, (std::vector<TPixel>{x, o, x, o, x, o}));
}

TEST_F(PackResources, Standard256IsTheSixteenACubeAndGreys) {
  const TBmpImage image = Picture(
      "size 2 1\nbits 8\npalette standard256\na = 51 102 153\nb = 238 238 238\npixels\nab\n");
  // Must hold before the entries below are indexed, up to 255.
  ASSERT_EQ(image.Palette.size(), 256u);
  EXPECT_EQ(image.Palette[15], clWhite);
  EXPECT_EQ(image.Palette[16], RGB(0, 0, 0));
  // The cube starts at 16, with six levels a channel in steps of 51. The colour 51 102 153 has
  // levels 1, 2 and 3, so its place is 16 + 36 + 12 + 3 = 67.
  EXPECT_EQ(image.Palette[16 + 36 * 1 + 6 * 2 + 3], RGB(51, 102, 153));
  // The last entry of the cube, 16 + 215, has all three levels at 5, and 5 * 51 = 255.
  EXPECT_EQ(image.Palette[231], RGB(255, 255, 255));
  EXPECT_EQ(image.Palette[232], RGB(8, 8, 8));
  // The greys fill 232 to 255 in steps of 10 from 8, so the last is 8 + 23 * 10 = 238.
  EXPECT_EQ(image.Palette[255], RGB(238, 238, 238));
  EXPECT_EQ(image.Pixels[0], ColorToPixel(RGB(51, 102, 153)));
}

TEST_F(PackResources, HexWithAPaletteRewritesThePictureInItsBitsAndColourTable) {
  // The picture itself asks for 4 bits and standard16. The palette named on the command line has
  // to override both, giving 8 bits and 256 entries with the pixels unchanged.
  Write("cross.pic",
        "size 2 1\nbits 4\npalette standard16\no = 128 128 0\nB = 0 0 255\npixels\noB\n");
  const TRun run = Run({"--hex", Path("cross.pic"), "standard256"});
  ASSERT_EQ(run.Status, 0) << run.Output;
  const TBmpImage image = DecodeBmp(HexBytes(run.Output));
  EXPECT_EQ(image.BitsPerPixel, 8);
  ASSERT_EQ(image.Palette.size(), 256u);
  EXPECT_EQ(image.Palette[231], clWhite);
  EXPECT_EQ(image.Pixels, (std::vector<TPixel>{ColorToPixel(clOlive), ColorToPixel(clBlue)}));

  // 1 2 3 is not an entry of standard16. The tool has to refuse it rather than take the nearest
  // colour.
  Write("odd.pic", "size 1 1\nbits 24\no = 1 2 3\npixels\no\n");
  const TRun missing = Run({"--hex", Path("odd.pic"), "standard16"});
  EXPECT_EQ(missing.Status, 1);
  EXPECT_NE(missing.Output.find("odd.pic: a colour of the picture is not in palette standard16"),
            std::string::npos)
      << missing.Output;
  const TRun unknown = Run({"--hex", Path("odd.pic"), "vga"});
  EXPECT_EQ(unknown.Status, 1);
  EXPECT_NE(unknown.Output.find("unknown palette \"vga\""), std::string::npos) << unknown.Output;
}

TEST_F(PackResources, PacksMonoAndTrueColourPictures) {
  // The legend gives black first and the row has white first, so mixing up legend order and pixel
  // order would show.
  const TBmpImage mono =
      Picture("size 2 1\nbits 1\npalette mono\nk = 0 0 0\nw = 255 255 255\npixels\nwk\n");
  EXPECT_EQ(mono.BitsPerPixel, 1);
  EXPECT_EQ(mono.Pixels, (std::vector<TPixel>{ColorToPixel(clWhite), ColorToPixel(clBlack)}));
  // The empty line between the two rows is skipped and does not count as a row.
  const TBmpImage rgb = Picture("size 1 2\nbits 24\np = 1 2 3\nq = 250 0 7\npixels\np\n\nq\n");
  EXPECT_EQ(rgb.BitsPerPixel, 24);
  EXPECT_EQ(rgb.Pixels,
            (std::vector<TPixel>{ColorToPixel(RGB(1, 2, 3)), ColorToPixel(RGB(250, 0, 7))}));
}

TEST_F(PackResources, WritesASourceThatRegistersEveryResource) {
  Write("glyphs/dot.pic", "size 1 1\nbits 24\no = 9 9 9\npixels\no\n");
  const TRun hex = Run({"--hex", Path("glyphs/dot.pic")});
  // The copied BMP is made from what the tool printed for the .pic, so the first two arrays must
  // come out equal. The length is passed along because BMP data contains zero bytes.
  Write("copy.bmp", std::string(reinterpret_cast<const char*>(HexBytes(hex.Output).data()),
                                HexBytes(hex.Output).size()));
  Write("Main.layout", "Form1: TForm1 {\n}\n");
  // Names and types are written in mixed case, with a comment line, an empty line and a comment
  // after an entry. The generated source must show "Dot" and "icon" in capitals.
  Write("resources.txt",
        "# the test's resources\n\nDot BITMAP glyphs/dot.pic\nCOPY icon copy.bmp  # as is\n"
        "MAINFORM LAYOUT Main.layout\n");
  // Nothing in the test makes the folder "out"; the tool has to create it.
  const TRun run = Run({Path("resources.txt"), Path("out/generated.cpp")});
  ASSERT_EQ(run.Status, 0) << run.Output;

  std::ifstream in(Path("out/generated.cpp"));
  const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The arrays are numbered in the order of the manifest, so kResource0 belongs to its first
  // entry.
  EXPECT_NE(source.find("RegisterResource(\"DOT\", \"BITMAP\", kResource0);"), std::string::npos);
  EXPECT_NE(source.find("RegisterResource(\"COPY\", \"ICON\", kResource1);"), std::string::npos);
  EXPECT_NE(source.find("RegisterResource(\"MAINFORM\", \"LAYOUT\", kResource2);"),
            std::string::npos);
  // Each array holds the packed bytes: the BMP data for pictures, the text as is.
  std::vector<std::vector<uint8_t>> arrays;
  // Reads the arrays back out of the generated text: each starts at "[] = {" and runs to the next
  // closing brace. This ties the test to the tool's way of writing them.
  for (size_t at = source.find("[] = {"); at != std::string::npos;
       at = source.find("[] = {", at + 1)) {
    const size_t end = source.find('}', at);
    std::vector<uint8_t> bytes;
    // Takes two digits after each "0x", so the tool has to write 9 as 0x09. When no further "0x"
    // exists, find returns npos, which is not below end, and the loop stops.
    for (size_t b = source.find("0x", at); b < end; b = source.find("0x", b + 2))
      bytes.push_back(static_cast<uint8_t>(std::stoi(source.substr(b + 2, 2), nullptr, 16)));
    arrays.push_back(bytes);
  }
  ASSERT_EQ(arrays.size(), 3u) << source;
  EXPECT_EQ(arrays[0], HexBytes(hex.Output));
  EXPECT_EQ(arrays[1], HexBytes(hex.Output));
  const std::string layout = "Form1: TForm1 {\n}\n";
  // The whole array is compared, so a zero byte added after the layout text would fail.
  EXPECT_EQ(arrays[2], std::vector<uint8_t>(layout.begin(), layout.end()));
}

// One faulty input for either of the two error suites: its text is a picture in the first and a
// manifest in the second. The line counts from 1 and is the one the tool must name; the message
// may be just a part of what it prints.
struct TBadInput {
  const char* what;
  const char* text;
  int line;
  const char* message;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of TBadInput; without
// it a failing case would be shown as raw bytes.
void PrintTo(const TBadInput& c, std::ostream* os) {
  *os << c.what << " (line " << c.line << ": \"" << c.message << "\")";
}

// Runs one faulty text picture per case through --hex.
class PackResourcesPictureError : public PackResources,
                                  public ::testing::WithParamInterface<TBadInput> {};

TEST_P(PackResourcesPictureError, NamesFileAndLine) {
  const TBadInput& c = GetParam();
  Write("bad.pic", c.text);
  const TRun bad = Run({"--hex", Path("bad.pic")});
  EXPECT_EQ(bad.Status, 1) << bad.Output;
  // Place and message are searched as one piece, so the message has to follow its line number
  // directly, as in "bad.pic:2: bits must be".
  const std::string where = "bad.pic:" + std::to_string(c.line) + ": ";
  EXPECT_NE(bad.Output.find(where + c.message), std::string::npos)
      << "expected \"" << where << c.message << "\" in: " << bad.Output;
}

// GoogleTest allows only letters, digits and underscores in the name of a case, so the rest is
// dropped: "palette on 24 bits" becomes "paletteon24bits". Names must stay unique within a suite,
// so two descriptions may not differ in spaces or signs alone.
std::string CaseName(const ::testing::TestParamInfo<TBadInput>& param) {
  std::string name;
  for (const char* p = param.param.what; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PackResourcesPictureError,
    ::testing::Values(
        TBadInput{"missing size", "bits 4\npalette standard16\na = 0 0 0\npixels\naa\n", 4,
                  "missing \"size width height\" line"},
        TBadInput{"missing bits", "size 1 1\npalette mono\na = 0 0 0\npixels\na\n", 4,
                  "missing \"bits\" line"},
        TBadInput{"missing palette", "size 1 1\nbits 4\na = 0 0 0\npixels\na\n", 4,
                  "missing \"palette\" line"},
        TBadInput{"missing pixels", "size 1 1\nbits 24\na = 0 0 0\n", 3, "missing \"pixels\" line"},
        TBadInput{"palette on 24 bits", "size 1 1\nbits 24\npalette mono\na = 0 0 0\npixels\na\n",
                  3, "a 24-bit picture has no palette"},
        TBadInput{"unknown palette", "size 1 1\nbits 4\npalette vga\n", 3,
                  "unknown palette \"vga\""},
        TBadInput{"palette too large",
                  "size 1 1\nbits 1\npalette standard16\na = 0 0 0\npixels\na\n", 3,
                  "palette standard16 has 16 colours, too many for 1 bits per pixel"},
        TBadInput{"colour outside the palette",
                  "size 1 1\nbits 4\npalette standard16\na = 0 0 0\nb = 1 2 3\npixels\na\n", 5,
                  "colour 1 2 3 of 'b' is not in palette standard16"},
        TBadInput{"wrong bits", "size 1 1\nbits 16\n", 2, "bits must be 1, 4, 8 or 24"},
        TBadInput{"size zero", "size 0 4\n", 1, "\"0\" is not a number from 1 to 4096"},
        TBadInput{"colour too bright", "a = 0 256 0\n", 1, "\"256\" is not a number from 0 to 255"},
        TBadInput{"legend of two letters", "ab = 0 0 0\n", 1, "a legend entry names one letter"},
        TBadInput{"letter given twice", "a = 0 0 0\n\na = 1 1 1\n", 3,
                  "letter 'a' is already given on line 1"},
        TBadInput{"second size line", "size 1 1\nsize 2 2\n", 2, "a second \"size\" line"},
        TBadInput{"unknown line", "size 1 1\ncolours 4\n", 2, "unknown line \"colours\""},
        TBadInput{"short row", "size 2 2\nbits 4\npalette standard16\na = 0 0 0\npixels\naa\na\n",
                  7, "row 2 has 1 letters, expected 2"},
        TBadInput{"unknown letter",
                  "size 2 2\nbits 4\npalette standard16\na = 0 0 0\npixels\naa\n# x\naz\n", 8,
                  "unknown letter 'z' in column 2"},
        TBadInput{"too many rows",
                  "size 2 2\nbits 4\npalette standard16\na = 0 0 0\npixels\naa\naa\naa\n", 8,
                  "more rows than the picture's height of 2"},
        TBadInput{"too few rows", "size 2 2\nbits 4\npalette standard16\na = 0 0 0\npixels\naa\n\n",
                  6, "the picture ends after 1 of 2 rows"}),
    CaseName);

// Runs one faulty manifest per case, with an output file named that must not appear.
class PackResourcesManifestError : public PackResources,
                                   public ::testing::WithParamInterface<TBadInput> {};

TEST_P(PackResourcesManifestError, NamesManifestAndLineAndWritesNothing) {
  const TBadInput& c = GetParam();
  // The same helper files are written for every case: one good picture, and a broken BMP, an empty
  // layout and an incomplete picture for the cases that name them.
  Write("ok.pic", "size 1 1\nbits 24\no = 0 0 0\npixels\no\n");
  Write("broken.bmp", "BM not really");
  Write("empty.layout", "");
  Write("bad.pic", "size 1 1\n");
  Write("resources.txt", c.text);
  const TRun run = Run({Path("resources.txt"), Path("out.cpp")});
  EXPECT_EQ(run.Status, 1) << run.Output;
  const std::string where = "resources.txt:" + std::to_string(c.line) + ": ";
  // Place and message are searched apart here, because the tool may put the name of the faulty
  // resource file between them.
  EXPECT_NE(run.Output.find(where), std::string::npos) << run.Output;
  EXPECT_NE(run.Output.find(c.message), std::string::npos)
      << "expected \"" << c.message << "\" in: " << run.Output;
  // Several cases have a good first entry and fail on the second, so output written entry by entry
  // would leave a file behind.
  EXPECT_FALSE(fs::exists(Path("out.cpp")));
}

INSTANTIATE_TEST_SUITE_P(
    Manifests, PackResourcesManifestError,
    ::testing::Values(
        TBadInput{"two fields", "# first\nOK BITMAP\n", 2, "expected \"NAME TYPE path\", found 2"},
        TBadInput{"unknown type", "OK CURSOR ok.pic\n", 1, "unknown resource type \"CURSOR\""},
        TBadInput{"bad name", "O'K BITMAP ok.pic\n", 1, "resource name \"O'K\" may hold only"},
        TBadInput{"listed twice", "ok BITMAP ok.pic\nOK bitmap ok.pic\n", 2,
                  "BITMAP OK is already listed on line 1"},
        TBadInput{"missing file", "OK BITMAP ok.pic\nGONE BITMAP gone.pic\n", 2,
                  "gone.pic: cannot open the file"},
        TBadInput{"broken bmp", "BROKEN ICON broken.bmp\n", 1, "broken.bmp: "},
        TBadInput{"not a picture", "OK BITMAP resources.txt\n", 1,
                  "a picture is a text picture (.pic) or a .bmp file"},
        TBadInput{"empty layout", "MAIN LAYOUT empty.layout\n", 1, "the file is empty"},
        TBadInput{"bad picture inside", "BAD BITMAP bad.pic\n", 1,
                  "bad.pic:1: missing \"pixels\" line"}),
    CaseName);

TEST_F(PackResources, RefusesAWrongCommandLine) {
  // A wrong call ends with status 2, set apart from the 1 that faulty input gives.
  EXPECT_EQ(Run({"only-one-argument"}).Status, 2);
}

}  // namespace
