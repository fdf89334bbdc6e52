// Pictures from outside: the PNG header is checked against the size limits before anything is
// decoded, broken files are messages, and validate decodes every picture and refuses picture ids
// that leave the content folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/render/Image.h"

namespace fs = std::filesystem;
using engine::Image;

namespace {

// Reads the whole file in binary mode. A file that cannot be opened gives an empty vector, not an
// error, so callers check the size before they index into the result.
std::vector<std::uint8_t> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Takes the first .png the directory walk meets. That order is unspecified, so tests must not rely
// on its width, height or content. With no picture at all the result is empty.
std::vector<std::uint8_t> AGoodPng() {
    for (const auto& e : fs::recursive_directory_iterator(fs::path(ZEN_CONTENT_DIR) / "images"))
        if (e.path().extension() == ".png") return Bytes(e.path());
    return {};
}

// Overwrites the size in the PNG header in place: after the 8-byte signature and the 8 bytes of
// chunk length and type, the width fills bytes 16 to 19 and the height 20 to 23, highest byte
// first. 9000 is 0x2328, so it is written as 00 00 23 28. The chunk's checksum is not updated, and
// png must hold at least 24 bytes.
void SetSize(std::vector<std::uint8_t>& png, std::uint32_t w, std::uint32_t h) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
    }
}

TEST(ImageLimits, HeadersBeyondTheLimitsAndBrokenFilesAreRefusedWithAMessage) {
    const std::vector<std::uint8_t> good = AGoodPng();
    // The signature and the header chunk take 8 + 25 = 33 bytes, so a longer file has all the
    // bytes SetSize writes to.
    ASSERT_GT(good.size(), 33u);
    std::string error;
    const Image ok = Image::Decode(good.data(), good.size(), "good.png", &error);
    EXPECT_FALSE(ok.empty()) << error;

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* words;
    };
    std::vector<Case> cases;
    auto huge = good;
    SetSize(huge, 65536, 65536);  // 16 G pixels: the header alone asks for it
    // Nearly all pixel data is gone as well, yet the message must name the size: the header has to
    // be judged before the data.
    huge.resize(305);
    cases.push_back({"huge header", huge, "65536 x 65536 pixels"});
    auto wide = good;
    SetSize(wide, 9000, 1);
    cases.push_back({"too wide", wide, "9000 x 1"});
    auto zero = good;
    SetSize(zero, 0, 10);
    cases.push_back({"zero width", zero, "0 x 10"});
    cases.push_back({"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2), "cannot be decoded"});
    cases.push_back({"not a png", std::vector<std::uint8_t>(400, 'x'), "not a PNG"});
    // data() of an empty vector may be null, so Decode has to look at the length before it reads a
    // byte.
    cases.push_back({"empty", {}, "not a PNG"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the message of the previous case cannot satisfy the checks below.
        error.clear();
        EXPECT_TRUE(Image::Decode(c.bytes.data(), c.bytes.size(), "pic.png", &error).empty());
        // rfind with position 0 can match only at the very start, so this asks that the message
        // begins with the picture's name.
        EXPECT_EQ(error.rfind("pic.png: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.words), std::string::npos) << error;
    }
}

TEST(ImageLimits, AChunkThatClaimsMoreThanTheFileHasIsRefusedBeforeDecoding) {
    // Found by the image fuzz target: 434 bytes whose IDAT chunks claim more data than the file
    // holds. The decoder read on past the end and inflated stale bytes for minutes.
    static const char kHex[] =
        "89504e470d0a1a0a0000000d4948445200000040000000400806000000aa6971de5f0000b04944415478daedda510ac3"
        "201005408fe80d73148f66dbd05228148a81aeecce4020bfef118d26b6060000c07fcd39fbfd1af3ed71dfab843fe677"
        "47e5f02fbd72f87338540e7f2a1d3e55012be1d30c81c5f03926c10be10fe185175e78e10b84bf2a7ef7180a0000000d"
        "4948445200000040000000400806000000aa6971de5f0000b04944415478daedda510ac3201005408fe80d73148f66db"
        "d05228148a81aeecce4020bfef118d26b6060000c07fcd39fbfd1af3ed71dfab843fe67747e5f02fbd72f87338540e7f"
        "2a1d3e55012be1d30c81c5f03926c10be10fe185175e78e10b84bf2a7ef718183efe297aeee777d1230a181b1530220a"
        "d88a020c0193a0d7a08590a5b01294a0042528c167713f4632948fe80d73148f66dbd05228148a81aeecce4020bfef11"
        "8d26b6060000c07fcd39fbfd1a183efe297aeee777d1230a181b1530220ad88a020c0193a0d7a08590a5b01294a00425"
        "28c167713f4632948fe80d73148f66dbd05228148a81aeecce4020bfef118d26b6060000c07fcd39fbfd1af3eda79442"
        "6082";
    std::vector<std::uint8_t> bytes;
    // Two hex digits make one byte: "89" becomes 137. The loop ends at the terminator, and a lone
    // last digit would be dropped.
    for (std::size_t i = 0; kHex[i] && kHex[i + 1]; i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(kHex + i, 2), nullptr, 16)));
    // Guards the literal itself: 868 digits must give 434 bytes, or the case no longer tests the
    // input it was made from.
    ASSERT_EQ(bytes.size(), 434u);
    std::string error;
    EXPECT_TRUE(Image::Decode(bytes.data(), bytes.size(), "fuzz.png", &error).empty());
    EXPECT_NE(error.find("claims more bytes than the file has"), std::string::npos) << error;

    // A good picture without its last chunk, and one cut inside a chunk.
    const std::vector<std::uint8_t> good = AGoodPng();
    ASSERT_GT(good.size(), 45u);
    // The closing IEND chunk carries no data, so it is 12 bytes: length, type and checksum, 4
    // each. Without it every remaining chunk is still whole.
    const std::vector<std::uint8_t> noEnd(good.begin(), good.end() - 12);
    EXPECT_TRUE(Image::Decode(noEnd.data(), noEnd.size(), "pic.png", &error).empty());
    EXPECT_NE(error.find("ends before its last chunk (IEND)"), std::string::npos) << error;
    // Removes IEND and 8 bytes of the chunk before it, whose stated length now reaches past the
    // end of the data.
    const std::vector<std::uint8_t> cut(good.begin(), good.end() - 20);
    EXPECT_TRUE(Image::Decode(cut.data(), cut.size(), "pic.png", &error).empty());
    EXPECT_NE(error.find("claims more bytes than the file has"), std::string::npos) << error;
}

TEST(ImageLimits, ValidateDecodesEveryPictureAndRefusesIdsThatLeaveTheContent) {
    // The process id keeps test runs at the same time apart, and remove_all clears what an earlier
    // run with the same id left behind.
    const fs::path root = fs::temp_directory_path() / ("zen-images-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "images" / "ui");
    fs::create_directories(root / "scenes");
    // Each temporary stream closes at the end of its statement, so the files are complete on disk
    // before Validate reads them.
    std::ofstream(root / "build.json") << R"({"scenes": ["S"]})";
    std::ofstream(root / "scenes" / "S.json") << R"({"objects": [{"id": "a", "components": [
        {"type": "Probe", "sprite": "../../etc/x", "starSprite": "/abs/pic", "icon": "ui/fine"}]}]})";
    const auto good = AGoodPng();
    std::ofstream(root / "images" / "ui" / "fine.png", std::ios::binary).write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
    // Starts with the real PNG signature, so looking at the first 8 bytes is not enough to refuse
    // it.
    std::ofstream(root / "images" / "ui" / "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n garbage";
    const auto problems = engine::Content::Validate(root.string());
    // Both texts must occur in the same problem. An empty b matches everything, so has(path, "")
    // asks whether the path is mentioned at all.
    auto has = [&](const std::string& a, const std::string& b) {
        for (const auto& p : problems)
            if (p.find(a) != std::string::npos && p.find(b) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("images/ui/broken.png", "PNG")) << ::testing::PrintToString(problems);
    EXPECT_FALSE(has("images/ui/fine.png", ""));
    EXPECT_TRUE(has("scenes/S.json", "sprite '../../etc/x' contains '..'"));
    EXPECT_TRUE(has("scenes/S.json", "starSprite '/abs/pic' is an absolute path"));
    EXPECT_FALSE(has("ui/fine", "icon"));
    fs::remove_all(root);
}

}  // namespace
