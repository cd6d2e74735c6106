#include "framework/runtime/util/number_culture.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "framework/runtime/persist/algor_tool.h"
#include "framework/runtime/persist/persist_helper.h"
#include "framework/runtime/util/text_util.h"
#include "framework/runtime/util/time_util.h"
#include "runtime_test.h"
#include "support/child_process.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace plinkora::framework {
namespace {

namespace fs = std::filesystem;

// Sets the locale variables as a user's shell would, and gives the run back its own at the end.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
  }
  ~LocaleVariables() {
    for (const auto& [name, value] : saved_) Set(name.c_str(), value ? value->c_str() : nullptr);
  }
  LocaleVariables(const LocaleVariables&) = delete;
  LocaleVariables& operator=(const LocaleVariables&) = delete;

  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"};
  std::map<std::string, std::optional<std::string>> saved_;
};

struct Culture {
  const char* what;
  const char* lcAll;
  const char* lcNumeric;
  const char* lang;
  const char* money;
  const char* point2;
  const char* shortFloat;
  const char* bytes;
};

// The German and French locales put "," before decimals; they part in their group marks, of which
// the French one takes three bytes in UTF-8.
const Culture kCultures[] = {
    {"German", "de_DE.UTF-8", nullptr, nullptr, "-1.234.567", "1234,50", "1,5K", "1,50K"},
    {"French numbers in an English shell", nullptr, "fr_FR.UTF-8", "C.UTF-8",
     "-1\u202f234\u202f567", "1234,50", "1,5K", "1,50K"},
    {"a language alone", nullptr, nullptr, "de_DE.UTF-8", "-1.234.567", "1234,50", "1,5K", "1,50K"},
    {"LC_ALL over the others", "C.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "-1,234,567", "1234.50",
     "1.5K", "1.50K"},
    {"a locale the machine lacks", "xx_YY.UTF-8", nullptr, nullptr, "-1,234,567", "1234.50", "1.5K",
     "1.50K"},
    {"no locale at all", nullptr, nullptr, nullptr, "-1,234,567", "1234.50", "1.5K", "1.50K"},
};

class NumberCultureTest : public RuntimeTest {
 protected:
  static constexpr const char* kLocales[] = {"de_DE", "fr_FR"};

  void SetUp() override {
    RuntimeTest::SetUp();
    // Made here, so that no locale need be installed on the machine, and no root. An output
    // without a "/" would name a locale of the system's archive instead of a folder.
    const fs::path folder = fs::absolute(scratchDir() / "locales");
    fs::create_directories(folder);
    std::string commands;
    for (const char* name : kLocales) {
      commands +=
          fmt::format("localedef -i {0} -f UTF-8 '{1}/{0}.UTF-8' & ", name, folder.string());
    }
    test::ChildProcess("(" + commands + "wait) >/dev/null 2>&1").Wait();
    for (const char* name : kLocales) {
      if (!fs::exists(folder / (std::string(name) + ".UTF-8") / "LC_NUMERIC")) {
        GTEST_SKIP() << "localedef could not make " << name << ": is the package locales there?";
      }
    }
    LocaleVariables::Set("LOCPATH", folder.c_str());
  }

  // Starts the app again in these locale variables.
  void StartIn(const Culture& culture) {
    LocaleVariables::Set("LC_ALL", culture.lcAll);
    LocaleVariables::Set("LC_NUMERIC", culture.lcNumeric);
    LocaleVariables::Set("LANG", culture.lang);
#ifdef __SANITIZE_ADDRESS__
    // The C library does not free its copy of LOCPATH when it opens a locale from there, as the
    // start of the app and the reading of the culture do. Every other test watches the start.
    const __lsan::ScopedDisabler libraryLeaks;
#endif
    Restart();
    NumberCulture::Current();
  }

  LocaleVariables variables_;
};

TEST_F(NumberCultureTest, ShownNumbersFollowTheLocaleOfTheEnvironment) {
  for (const Culture& culture : kCultures) {
    SCOPED_TRACE(culture.what);
    StartIn(culture);
    EXPECT_EQ(NumberFormater::ToMoneyInt(-1'234'567), culture.money);
    EXPECT_EQ(NumberFormater::ToPoint2(1234.5f), culture.point2) << "fixed decimals have no groups";
    EXPECT_EQ(NumberFormater::ToShortFloatNumber(1500), culture.shortFloat);
    EXPECT_EQ(MemUtil::FormatByte(1536.f), culture.bytes);
  }
}

// Only texts made for people change: what is stored, parsed or counted stays as it was, and so
// does the process's own C locale.
TEST_F(NumberCultureTest, WhatIsStoredOrParsedStaysTheSameInAnyLocale) {
  StartIn(kCultures[0]);
  EXPECT_EQ(NumberFormater::ToPoint1(2.25f), "2,3") << "the German locale is in force";

  PersistHelper::SetFloat("ratio", 0.25f);
  EXPECT_EQ(PersistHelper::GetString("ratio"), "0.25");
  EXPECT_EQ(PersistHelper::GetFloat("ratio"), 0.25f);
  EXPECT_EQ(StringUtil::ChangeEToF("2.5e-3"), "0.0025");
  EXPECT_EQ(NumberFormater::ToShortIntNumber(5'000'000'000'000), "5000B");
  EXPECT_EQ(TimeUtil::FormatSecond2(360000), " 100:00:00");
  EXPECT_EQ(TimeUtil::GetDateStr(1'781'524'800), "2026-06-15");
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

// The group sizes of the Indian and of an odd locale, which no European one shows.
class Marks final : public std::numpunct<wchar_t> {
 public:
  explicit Marks(std::string grouping) : grouping_(std::move(grouping)) {}

 protected:
  wchar_t do_decimal_point() const override { return L'\u066b'; }
  wchar_t do_thousands_sep() const override { return L'\''; }
  std::string do_grouping() const override { return grouping_; }

 private:
  std::string grouping_;
};

TEST(NumberCultureGroupsTest, GroupsAndMarksAreTheLocalesOwn) {
  struct Case {
    const char* grouping;
    const char* number;
    const char* text;
  };
  const Case kCases[] = {
      {"\3\2", "12345678", "1'23'45'678"}, {"\3\x7f", "-12345678", "-12345'678"},
      {"", "-12345678", "-12345678"},      {"\3", "-123", "-123"},
      {"\3", "-1234", "-1'234"},
  };
  for (const Case& each : kCases) {
    const NumberCulture culture(std::locale(std::locale::classic(), new Marks(each.grouping)));
    EXPECT_EQ(culture.Grouped(each.number), each.text) << each.number;
  }
  const NumberCulture arabic(std::locale(std::locale::classic(), new Marks("")));
  EXPECT_EQ(arabic.WithDecimalMark("0.25"), "0\u066b25");
}

}  // namespace
}  // namespace plinkora::framework
