/*
 * Checks the digests, the cipher and the byte mixes of AlgorTool and MixTool, with the openssl
 * command as an independent reference where it offers the same operation, and round trips or bytes
 * worked out by hand elsewhere. MixingTest puts the input in a scratch file, feeds it to openssl
 * and returns the output without its line ends, so these tests need that command on the machine.
 * Several tests share kSamples, whose texts include zero bytes and an empty one.
 */
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "framework/runtime/persist/algor_tool.h"
#include "framework/runtime/persist/mix_tool.h"
#include "platform/core/digest.h"
#include "platform/io/files.h"
#include "runtime_test.h"
#include "support/child_process.h"

namespace plinkora::framework {
namespace {

// Texts that the digests and the cipher meet: empty, ASCII, UTF-8, binary and longer than a block.
const std::string kSamples[] = {
    "",
    "plinkora",
    "Grüße, 世界 ✓",
    std::string("\0\x01\xff\x80 binary", 11),
    std::string(1000, 'q'),
};

class MixingTest : public RuntimeTest {
 protected:
  // What the openssl command prints for the bytes on its standard input.
  std::string OpenSsl(const std::string& arguments, const std::string& input) {
    const auto file = scratchDir() / "openssl-input";
    EXPECT_TRUE(WriteFile(file, input));
    test::ChildProcess openssl(fmt::format("openssl {} < '{}'", arguments, file.string()));
    // Read to the end before waiting: a child whose output pipe is full would block and not exit.
    std::string output = openssl.ReadToEnd();
    EXPECT_EQ(openssl.Wait(), 0) << arguments;
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
  }
  // `openssl dgst -r` ends its line with " *stdin".
  std::string Digest(const std::string& name, const std::string& input) {
    const std::string line = OpenSsl("dgst -r -" + name, input);
    return line.substr(0, line.find(' '));
  }
};

TEST_F(MixingTest, DigestsMatchTheOpensslCommand) {
  for (const std::string& sample : kSamples) {
    EXPECT_EQ(AlgorTool::Md5(sample), Digest("md5", sample));
    EXPECT_EQ(AlgorTool::Sha1(sample), Digest("sha1", sample));
    EXPECT_EQ(MixTool::MixString(sample), Digest("md5", sample));
  }
  const auto file = scratchDir() / "bundle.mn";
  ASSERT_TRUE(WriteFile(file, kSamples[3]));
  EXPECT_EQ(AlgorTool::MD5File(file), Digest("md5", kSamples[3]));
  // "é" is U+00E9, which little-endian UTF-16 stores as E9 00. The explicit length 2 keeps the
  // zero byte.
  EXPECT_EQ(AlgorTool::Sha1("é", TextEncoding::Utf16), Digest("sha1", std::string("\xe9\x00", 2)));
}

TEST_F(MixingTest, AesMatchesTheOpensslCommandWithThePaddedPassword) {
  const std::string& password = MixTool::Instance().DefaultPassword;
  const std::string key = MixTool::FmtPassword(password);
  ASSERT_EQ(key.size(), 32u);
  for (const std::string& sample : kSamples) {
    // ECB takes no initialization vector, so key and text alone fix the output and the two sides
    // can be compared. `-K` wants the raw key in hex.
    const std::string base64 = OpenSsl("enc -aes-256-ecb -base64 -A -K " + ToHex(key), sample);
    EXPECT_EQ(MixTool::Encrypt(sample, password), base64);
    EXPECT_EQ(MixTool::Decrypt(base64, password), sample);
  }
  const std::string framed = fmt::format("head{}tail", kSamples[1]);
  // Encrypts a slice: "head" is 4 bytes, so offset 4 and length 8 pick out "plinkora". This
  // overload returns raw bytes, not base64.
  const std::string raw = MixTool::Encrypt(framed, 4, kSamples[1].size(), password);
  EXPECT_EQ(ToBase64(raw), MixTool::Encrypt(kSamples[1], password));
  EXPECT_EQ(MixTool::Decrypt(fmt::format("xx{}", raw), 2, raw.size(), password), kSamples[1]);
}

TEST_F(MixingTest, PasswordsArePaddedOrCutToThirtyTwoCharacters) {
  const char fill = MixTool::Instance().AESFillChar;
  EXPECT_EQ(MixTool::FmtPassword(""), std::string(32, fill));
  EXPECT_EQ(MixTool::FmtPassword("abc"), "abc" + std::string(29, fill));
  EXPECT_EQ(MixTool::FmtPassword(fmt::format("{:k<40}", "")), std::string(32, 'k'));
  EXPECT_THROW(MixTool::Encrypt("text", "pässword"), std::runtime_error);
  // Valid base64, but its 16 characters decode to 12 bytes, which is no whole number of 16-byte
  // AES blocks.
  EXPECT_THROW(MixTool::Decrypt("bm90IGEgY2lwaGVy", "pebbles"), std::runtime_error);
  EXPECT_THROW(MixTool::Decrypt("not base64!", "pebbles"), std::runtime_error);
}

TEST_F(MixingTest, TheCyclicMixIsItsOwnInverse) {
  for (std::string sample : kSamples) {
    const std::string original = sample;
    MixTool::StreamMixByteData(sample, "k3y");
    if (!original.empty()) {
      EXPECT_NE(sample, original);
    }
    MixTool::StreamMixByteData(sample, "k3y");
    EXPECT_EQ(sample, original);
    EXPECT_EQ(MixTool::DecodeBaseStr(MixTool::EncodeBaseStr(original)), original);
  }
  std::string data = "abc";
  // The key repeats over the data by XOR: 0x61 ^ 1 and 0x62 ^ 2 both give 0x60, a backtick, and
  // 0x63 ^ 1 starts the key again and gives 0x62, 'b'.
  MixTool::StreamMixByteData(data, "\x01\x02");
  EXPECT_EQ(data, "``b");
  EXPECT_THROW(MixTool::StreamMixByteData(data, ""), std::invalid_argument);
}

TEST_F(MixingTest, TheTaggedMixMarksItsDataAndLeavesOtherDataAlone) {
  const std::string& tag = MixTool::Instance().kLastWorld;
  const std::string plain = "version list";
  const std::string mixed = MixTool::EncodeByteAll(plain, plain.size(), "key");
  ASSERT_EQ(mixed.size(), plain.size() + tag.size());
  EXPECT_TRUE(mixed.ends_with(tag));
  EXPECT_EQ(mixed[0], static_cast<char>('v' ^ 'k'));
  // Data that already ends in the tag comes back unchanged, so encoding twice neither undoes the
  // mix nor adds a second tag.
  EXPECT_EQ(MixTool::EncodeByteAll(mixed, mixed.size(), "key"), mixed);

  // A copy, because decoding writes into the buffer it is given and returns the plain text without
  // the tag.
  std::string buffer = mixed;
  EXPECT_EQ(MixTool::DecodeByteAll(buffer, buffer.size(), "key"), plain);
  EXPECT_TRUE(buffer.starts_with(plain)) << "the front is un-mixed in place";
  std::string untagged = plain;
  EXPECT_EQ(MixTool::DecodeByteAll(untagged, untagged.size(), "key"), plain);
  EXPECT_EQ(untagged, plain);
  // A key character beyond one byte counts by its low byte.
  EXPECT_EQ(MixTool::EncodeByteAll("a", 1, "Ā")[0], 'a' ^ 0x00);
  EXPECT_THROW(MixTool::EncodeByteAll("ab", 3, "key"), std::out_of_range);
}

TEST_F(MixingTest, TheShiftIsUndoneOnLettersAndDigitsAndSparesUnderscores) {
  std::string alphabet = "_";
  for (char c = '0'; c <= '9'; ++c) alphabet += c;
  for (char c = 'A'; c <= 'Z'; ++c) alphabet += c;
  for (char c = 'a'; c <= 'z'; ++c) alphabet += c;
  for (const char* key : {"a", "ab", "abc", "q7Lm2xVd4"}) {
    const std::string shifted = MixTool::StreamAddCrypt(alphabet, key);
    // The shifted text may hold characters outside the alphabet, as the '+' below shows, and must
    // still come back exactly.
    EXPECT_EQ(MixTool::StreamSubCrypt(shifted, key), alphabet) << key;
    EXPECT_EQ(shifted.front(), '_');
  }
  // 'b' mod 3 is 2, which moves 'y' past 'z' and folds it back.
  EXPECT_EQ(MixTool::StreamAddCrypt("_y_", "b"), "_+_");
}

TEST_F(MixingTest, HeadersBase64AndByteCounts) {
  // The header is 43 filler bytes, and what follows it is returned as it stands.
  const std::string bundle = fmt::format("{:h<43}body", "");
  EXPECT_EQ(MixTool::DecryptionByte(bundle), "body");
  EXPECT_EQ(AlgorTool::EncodeBase64(kSamples[3]), OpenSsl("base64 -A", kSamples[3]));
  EXPECT_EQ(AlgorTool::DecodeBase64(AlgorTool::EncodeBase64(kSamples[3])), kSamples[3]);
  EXPECT_THROW(AlgorTool::DecodeBase64("%%%"), std::runtime_error);
  EXPECT_THROW(AlgorTool::MD5File(scratchDir() / "missing"), std::runtime_error);

  // Counts below 1024 are still shown in K, as 512 / 1024 = 0.50. G is the largest unit, and a
  // count of 1024 G falls out of the range and gives "0".
  const std::pair<float, const char*> kCounts[] = {
      {512.f, "0.50K"},          {1536.f, "1.50K"},
      {1048576.f, "1.00M"},      {3.5f * (1 << 30), "3.50G"},
      {1024.f * (1 << 30), "0"},
  };
  for (const auto& [count, text] : kCounts) EXPECT_EQ(MemUtil::FormatByte(count), text) << count;
}

}  // namespace
}  // namespace plinkora::framework
