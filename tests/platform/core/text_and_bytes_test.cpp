/*
 * Feeds the text, number, JSON, digest and random helpers with ordinary and awkward input and
 * compares the results with literal values. The tests share no state and need no engine.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/digest.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"

namespace plinkora {
namespace {

TEST(Strings, AreCutByCharacterAndSurviveBadBytes) {
  // The four characters take 1, 2, 3 and 4 bytes, so the first three are 6 bytes long.
  const std::string text = "aя字🎲";
  EXPECT_EQ(DecodeUtf8(text), U"aя字🎲");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  EXPECT_EQ(FirstCharacters(text, 3), "aя字");
  // Cut short, too long a form, a surrogate, and a stray continuation byte.
  EXPECT_EQ(DecodeUtf8("\xe5\xad"), U"\ufffd\ufffd");
  EXPECT_EQ(DecodeUtf8("\xc0\xaf"), U"\ufffd\ufffd");
  EXPECT_EQ(DecodeUtf8("\xed\xa0\x80"), U"\ufffd\ufffd\ufffd");
  // A bad byte becomes one replacement character and decoding goes on with the next byte, which is
  // why the z survives.
  EXPECT_EQ(DecodeUtf8("\x80z"), U"\ufffdz");
  EXPECT_EQ(PercentEncode("a b&я~"), "a%20b%26%D1%8F~");
}

TEST(Strings, NumbersAreReadWholeOrNotAtAll) {
  EXPECT_EQ(ParseNumber<int>(" +12\r"), 12);
  // The last one is one more than a 32-bit int can hold, and it is refused rather than wrapped.
  for (const char* bad : {"", "1x", "+-1", "1.5", "2147483648"}) {
    EXPECT_EQ(ParseNumber<int>(bad), std::nullopt) << bad;
  }
}

TEST(Json, RefusesWhatWouldExhaustTheStackButNotBracketsInTexts) {
  EXPECT_FALSE(TryParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
  // These brackets follow an escaped quote and are still inside the string, so a depth count has
  // to follow escapes too.
  EXPECT_TRUE(TryParseJson("[\"\\\"" + std::string(1000, '[') + "\"]"));
  EXPECT_EQ(DumpJson(ParseJson(R"({"b": 1, "a": null})")), R"({"b":1,"a":null})");
}

// The expected values come from the `openssl` command.
TEST(Digest, MatchesKnownValues) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(ToHex(HmacSha256("", "")),
            "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
  const std::string key = "0123456789abcdef";
  const std::string sealed = AesEncrypt(AesMode::Cbc, key, key, "plinkora");
  EXPECT_EQ(ToBase64(sealed), "Y9bPeloWPkEgyt2yxYE6Qw==");
  EXPECT_EQ(AesDecrypt(AesMode::Cbc, key, key, sealed), "plinkora");
  // Five bytes are not a whole number of 16-byte blocks.
  EXPECT_THROW(AesDecrypt(AesMode::Cbc, key, key, "short"), std::runtime_error);
  EXPECT_EQ(FromBase64("YQ=="), "a");
  EXPECT_EQ(FromBase64("Y=Q="), std::nullopt);
}

TEST(Random, GivesThePublishedSequenceAndStaysInRange) {
  Random random(0);
  EXPECT_EQ(random.Next(), 0xe220a8397b1dcdaf);
  EXPECT_EQ(random.Next(), 0x6e789e6aa1b965f4);
  std::set<int> seen;
  // The upper bound is left out: Range(-2, 2) gives -2 to 1. The seed is fixed, so the 200 draws
  // are the same on each run.
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 2));
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
}

}  // namespace
}  // namespace plinkora
