#include "workbench/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace workbench {
namespace {

TEST(ValueOf, ReadsTheLongestLeadingDecimalNumber) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"", 0.0},
      {"        ", 0.0},
      {"ABC", 0.0},
      {"DELETED", 0.0},
      {"12.5", 12.5},
      {"   12.5   ", 12.5},
      {"12.50", 12.5},
      {"-.5", -0.5},
      {"+3", 3.0},
      {"5.", 5.0},
      {".", 0.0},
      {"-", 0.0},
      {"- 5", 0.0},  // the sign must be followed by the number
      {"1.2.3", 1.2},
      {"12A", 12.0},
      {"1 2", 1.0},
      {"1E3", 1.0},   // no exponent is read
      {"1D3", 1.0},
      {"0.1", 0.1},   // correctly rounded double, not a single
      {"12.2", 12.2},
      {"123456789012", 123456789012.0},
      {"0.30000000000000004", 0.30000000000000004},
      {"-0", 0.0},
  };
  for (const Case& c : cases) {
    const double v = valueOf(c.text);
    EXPECT_EQ(v, c.expected) << "text \"" << c.text << "\"";
    if (c.expected == 0.0) {
      EXPECT_FALSE(std::signbit(v)) << "text \"" << c.text << "\" gives a negative zero";
    }
  }
}

TEST(ValueOf, SurvivesDigitsBeyondDoubleRange) {
  EXPECT_EQ(valueOf("." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(valueOf(std::string(400, '9')), HUGE_VAL);
  EXPECT_EQ(valueOf("-" + std::string(400, '9')), -HUGE_VAL);
}

TEST(ValueOf, EveryShortTextIsItsCorrectlyRoundedDouble) {
  // Texts of 1-17 digits with the point anywhere (or none), the digits drawn
  // from a fixed sequence: each must give bit for bit the double the C
  // library reads, both where the short-text path applies (up to 15 digits)
  // and beyond it.
  std::uint32_t state = 12345u;
  auto nextDigit = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<char>('0' + (state >> 24) % 10);
  };
  for (int length = 1; length <= 17; ++length) {
    for (int point = -1; point <= length; ++point) {
      for (int sample = 0; sample < 40; ++sample) {
        std::string text;
        for (int i = 0; i < length; ++i) {
          if (i == point) text.push_back('.');
          text.push_back(nextDigit());
        }
        if (point == length) text.push_back('.');
        std::string negative = text;
        negative.insert(negative.begin(), '-');
        for (const std::string& signed_ : {text, negative}) {
          const double expected = std::strtod(signed_.c_str(), nullptr);
          const double v = valueOf(signed_);
          EXPECT_TRUE(std::memcmp(&v, &expected, sizeof v) == 0 || (v == 0.0 && expected == 0.0))
              << "text \"" << signed_ << "\": " << v << " against " << expected;
        }
      }
    }
  }
}

// The number rule read one character at a time: blanks, a sign, the longest
// run of digits with at most one point, read by the C library.
double valueReadCharacterByCharacter(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string number;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number.push_back(c);
    } else if (c == '.' && !point) {
      point = true;
      number.push_back(c);
    } else {
      break;
    }
  }
  const double v = std::strtod(number.c_str(), nullptr);
  return v == 0.0 ? 0.0 : negative ? -v : v;
}

TEST(ValueOf, WhereTheNumberEndsInEveryShortText) {
  // Every text of up to 6 characters from digits, points, blanks, signs, a
  // letter and a byte above 127, and every one of 7 to 9 characters from
  // digits, points and blanks: where the number stops (end of text, blank,
  // second point, other character) must not depend on the length. Each text
  // is read from a buffer of its own size, so a read past it shows under
  // the address sanitizer.
  auto check = [](const std::string& text) {
    const auto buffer = std::make_unique<char[]>(text.size());
    std::memcpy(buffer.get(), text.data(), text.size());
    const double v = valueOf(std::string_view(buffer.get(), text.size()));
    const double expected = valueReadCharacterByCharacter(text);
    EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << "text \"" << text << "\": " << v << " against " << expected;
  };
  auto every = [&](std::string_view alphabet, int longest, int shortest) {
    std::string text;
    auto extend = [&](auto&& self) -> void {
      if (static_cast<int>(text.size()) >= shortest) check(text);
      if (static_cast<int>(text.size()) == longest) return;
      for (char c : alphabet) {
        text.push_back(c);
        self(self);
        text.pop_back();
      }
    };
    extend(extend);
  };
  every("079. -x\xB0", 6, 0);
  every("15. ", 9, 7);
}

TEST(NumberText, SevenSignificantDigitsWithoutLeadingZeroOrTrailingZeros) {
  struct Case {
    float value;
    const char* withBlank;
    const char* withoutBlank;
  };
  const Case cases[] = {
      {0.0f, " 0", "0"},
      {-0.0f, " 0", "0"},
      {0.5f, " .5", ".5"},
      {-0.5f, "-.5", "-.5"},
      {100.0f, " 100", "100"},
      {1.5f, " 1.5", "1.5"},
      {-12.25f, "-12.25", "-12.25"},
      {0.1f, " .1", ".1"},                   // 0.100000001490116...
      {1.0f / 3.0f, " .3333333", ".3333333"},  // 0.333333343...
      {2.0f / 3.0f, " .6666667", ".6666667"},  // 0.666666686...
      {12.5f - 12.2f, " .3000002", ".3000002"},  // 0.30000019073...
      // 12.00049495697...: rounded from the exact value, not from a shorter
      // rounded form (12.000495 would round up to 12.0005).
      {12.000495f, " 12.00049", "12.00049"},
      {0.013f, " .013", ".013"},
      {1234567.0f, " 1234567", "1234567"},
      {9999999.0f, " 9999999", "9999999"},
      // A half in the eighth digit goes away from zero (1234568.5 is exact).
      {1234568.5f, " 1234569", "1234569"},
      {-1234568.5f, "-1234569", "-1234569"},
      // Beyond seven integer digits: exponent form.
      {12345678.0f, " 1.234568E+07", "1.234568E+07"},
      {1.0e7f, " 1E+07", "1E+07"},
      {-2.5e8f, "-2.5E+08", "-2.5E+08"},
      {std::numeric_limits<float>::max(), " 3.402823E+38", "3.402823E+38"},
      // Small values in plain form down to 1E-07.
      {0.005f, " .005", ".005"},
      {1.0e-7f, " .0000001", ".0000001"},  // 1.00000001168...E-07
      {-1.25e-6f, "-.00000125", "-.00000125"},
      // 9.99999993922...E-09 rounds up to 1E-08: exponent form.
      {1.0e-8f, " 1E-08", "1E-08"},
      {notAvailableValue(), " 5E-10", "5E-10"},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45", "1.401298E-45"},
      {std::numeric_limits<float>::infinity(), " INF", "INF"},
      {-std::numeric_limits<float>::infinity(), "-INF", "-INF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numberText(c.value), c.withBlank) << "value " << c.value;
    EXPECT_EQ(numberText(c.value, false), c.withoutBlank) << "value " << c.value;
  }
}

TEST(DecimalTextValue, IsTheValueOfTheSevenDigitText) {
  struct Case {
    float value;
    double expected;
  };
  const Case cases[] = {
      {12.5f - 12.2f, 0.3000002},
      {1.0f / 3.0f, 0.3333333},
      {-0.5f, -0.5},
      {0.0f, 0.0},
      {12345678.0f, 12345680.0},
      {1.0e-8f, 1.0e-8},
      {notAvailableValue(), 5.0e-10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decimalTextValue(c.value), c.expected) << "value " << c.value;
  }
}

TEST(DecimalTextValue, AgreesWithValueOfTheTextInPlainForm) {
  const float values[] = {12.5f - 12.2f, 2.675f, -0.013f, 1234567.0f, 0.1f, 1.0e-7f, 99.95f};
  for (float v : values) {
    EXPECT_EQ(decimalTextValue(v), valueOf(numberText(v))) << "value " << v;
  }
}

TEST(RoundTo, AgreesWithTheLibraryRoundingOnEveryEighth) {
  // Every multiple of 1/8 from -2500 to 2500 (a half at every fourth one)
  // and its neighbours one double away, to 0 decimals, against nearbyint.
  for (int k = -20000; k <= 20000; ++k) {
    const double x = k / 8.0;
    for (const double v : {std::nextafter(x, -HUGE_VAL), x, std::nextafter(x, HUGE_VAL)}) {
      const double r = std::nearbyint(v);
      const auto expected = static_cast<float>(r == 0.0 && v != 0.0 ? 0.0 : r);
      const float got = roundTo(v, 0);
      EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << "value " << v << ": " << got << " against " << expected;
    }
  }
}

TEST(RoundTo, HalvesGoToTheEvenNeighbourOfTheDoubleProduct) {
  struct Case {
    double value;
    int decimals;
    float expected;
  };
  const Case cases[] = {
      // The range of 12.5 and 12.2 as singles, 0.30000019..., becomes the
      // single nearest to 0.3.
      {12.5f - 12.2f, 1, 0.3f},
      {0.01349, 3, 0.013f},
      {2.5, 0, 2.0f},
      {3.5, 0, 4.0f},
      {-2.5, 0, -2.0f},
      {-3.5, 0, -4.0f},
      {1234.5, 0, 1234.0f},
      {1235.5, 0, 1236.0f},
      {2.4999, 0, 2.0f},
      {2.5001, 0, 3.0f},
      {0.125, 2, 0.12f},  // 12.5 exactly
      {0.375, 2, 0.38f},  // 37.5 exactly
      // 2.665 is 2.66500000000000003..., the product rounds to 266.5: even.
      {2.665, 2, 2.66f},
      // 2.675 is 2.67499999999999982..., the product rounds to 267.5: even.
      {2.675, 2, 2.68f},
      // 1.005 is 1.00499999999999989..., the product 100.49999999999999.
      {1.005, 2, 1.0f},
      {-0.04, 1, 0.0f},
      {-0.5, 0, 0.0f},
      {notAvailableValue(), 1, 0.0f},
      {notAvailableValue(), 8, 0.0f},
      {99.96, 1, 100.0f},
      {1250.0, -2, 1200.0f},  // 12.5 hundreds: even
      {1350.0, -2, 1400.0f},
      {-0.0, 2, -0.0f},
      {2251799813685248.5, 0, 2251799813685248.0f},  // 2^51 + 1/2: even
      {4503599627370497.0, 0, 4503599627370497.0f},  // from 2^52 up already whole
      {-1e20, 3, -1e20f},
      {HUGE_VAL, 0, HUGE_VALF},
  };
  for (const Case& c : cases) {
    const float r = roundTo(c.value, c.decimals);
    EXPECT_EQ(r, c.expected) << "value " << c.value << " to " << c.decimals << " decimals";
    // A negative value that rounds to zero is stored as +0.
    EXPECT_EQ(std::signbit(r), std::signbit(c.expected)) << "value " << c.value;
  }
}

TEST(FormatMask, RoundsAndRightAlignsInTheField) {
  struct Case {
    double value;
    const char* mask;
    const char* expected;
  };
  const Case cases[] = {
      {12.5, "##.##", "12.50"},
      {3.0, "##.##", " 3.00"},
      {0.25, "##.##", " 0.25"},
      {-0.25, "##.##", "-0.25"},
      {-5.5, "##.##", "-5.50"},
      {5.0, "###.#", "  5.0"},
      {100.0, "###.#", "100.0"},
      {999.94, "###.#", "999.9"},
      {0.25, "###.##", "  0.25"},  // the tolerance mask: one more place
      {7.0, "##", " 7"},            // no point in the mask, none written
      {0.4, "##", " 0"},
      // No place before the point, or only one for the sign: the 0 goes.
      {0.5, ".#", ".5"},
      {0.04, ".#", ".0"},
      {0.0, ".#", ".0"},
      {0.25, ".##", ".25"},
      {-0.25, "#.##", "-.25"},
      // A mask without places after the point still writes the point.
      {3.0, "#.", "3."},
      {0.0, "#.", "0."},
      {-2.5, "##.", "-3."},
      // Halves of the decimal value go away from zero.
      {2.5, "#.", "3."},
      {0.125, "#.##", "0.13"},
      {-0.125, "##.##", "-0.13"},
      {valueOf("2.675"), "#.##", "2.68"},
      {2.675f, "#.##", "2.67"},  // the single is 2.67499995...
      {12.5f - 12.2f, "#.#", "0.3"},
      // A value rounding to zero has no sign.
      {-0.04, "#.#", "0.0"},
      {-0.004, ".##", ".00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatMask(c.value, c.mask), c.expected)
        << "value " << c.value << " with mask \"" << c.mask << "\"";
  }
}

TEST(FormatMask, TooWideValueIsWrittenInFullAfterAPercentSign) {
  struct Case {
    double value;
    const char* mask;
    const char* expected;
  };
  const Case cases[] = {
      {1234.56, "###.#", "%1234.6"},
      {999.96, "###.#", "%1000.0"},  // the rounding makes it too wide
      {-100.0, "###.#", "%-100.0"},
      {12.0, "#.", "%12."},
      {-2.5, "#.", "%-3."},
      {-0.25, ".##", "%-.25"},  // no place for the sign
      {1.5, ".#", "%1.5"},
      {1.0e20, "#.#", "%100000000000000000000.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatMask(c.value, c.mask), c.expected)
        << "value " << c.value << " with mask \"" << c.mask << "\"";
  }
}

TEST(FormatMask, LiteralTextAroundTheFieldIsKept) {
  EXPECT_EQ(formatMask(2.0, "##.# "), " 2.0 ");
  EXPECT_EQ(formatMask(12.0, "    PART: ##          "), "    PART: 12          ");
  // A point next to letters is text, not a field.
  EXPECT_EQ(formatMask(4.0, "    MASTER MEAS.   PART: #"), "    MASTER MEAS.   PART: 4");
}

TEST(FormatMask, LonePointIsAFieldWithoutPlaces) {
  EXPECT_EQ(formatMask(0.0, "."), ".");
  EXPECT_EQ(formatMask(0.4, "."), ".");
  EXPECT_EQ(formatMask(5.0, "."), "%5.");
}

TEST(FormatMask, SeveralFieldsAreFilledInOrder) {
  EXPECT_EQ(formatMaskFields("##) ##.##", {3.0, 10.02}), " 3) 10.02");
  EXPECT_EQ(formatMaskFields("    TRIAL: ##      PART: #", {12.0, 3.0}),
            "    TRIAL: 12      PART: 3");
  EXPECT_EQ(formatMaskFields("##) .##", {10.0, 0.5}), "10) .50");
}

TEST(FormatMask, FieldCountMustMatchTheValues) {
  EXPECT_THROW(formatMask(1.0, "NO FIELD"), std::invalid_argument);
  EXPECT_THROW(formatMask(1.0, ""), std::invalid_argument);
  EXPECT_THROW(formatMask(1.0, "## ##"), std::invalid_argument);
  EXPECT_THROW(formatMaskFields("##) ##.##", {1.0}), std::invalid_argument);
}

TEST(FitFigure, KeepsAFigureInsideItsColumns) {
  const struct {
    double v;
    const char* mask;
    std::size_t width;
    const char* want;
  } cases[] = {
      {3, "##.##", 6, " 3.00"},                  // fits as the mask writes it
      {3, "######.######", 11, "   3.000000"},   // leading blanks give way
      {-3, "######.######", 9, "-3.000000"},
      {1234.5678, "#####.######", 9, "1234.5678"},  // decimals give way
      {1234.5678, "#####.######", 5, "1235."},      // down to none: the point stays
      {1234.5, "#.#", 6, "1234.5"},                 // rather than "%1234.5"
      {1234567, "#.#", 6, "******"},                // no digits fit: nothing wrong is shown
      {0.5, ".", 3, "%1."},                         // a "%" that fits stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.v));
    const std::string got = fitFigure(c.v, c.mask, c.width);
    EXPECT_EQ(got, c.want);
    EXPECT_LE(got.size(), c.width);
  }
}

TEST(DataFormat, WidestIntegerDigitsAndDecimalsOfTheTexts) {
  struct Case {
    std::vector<std::string> texts;
    const char* mask;
    int decimals;
  };
  const Case cases[] = {
      {{"12.50", "12.5", "3"}, "##.##", 2},
      {{"12.5", "9.125", "10"}, "##.###", 3},
      {{"10.00", "9.98", "10.012"}, "##.###", 3},
      {{"3"}, "#.", 0},
      {{".5"}, ".#", 1},
      {{"  12.5   "}, "##.#", 1},  // blanks outside the digits do not count
      {{"  12    "}, "##.", 0},
      {{"-5.5"}, "##.#", 1},       // the minus sign counts as a digit
      {{"1.2.3"}, "#.###", 3},     // everything after the first point
      {{"5.   "}, "#.", 0},
      {{"12345678"}, "########.", 0},
      {{".1234567"}, ".#######", 7},
      {{"", "        "}, ".", 0},
      {{}, ".", 0},
  };
  for (const Case& c : cases) {
    const DataFormat f = dataFormat(c.texts);
    std::string shown;
    for (const std::string& t : c.texts) shown += "\"" + t + "\" ";
    EXPECT_EQ(f.mask, c.mask) << "texts " << shown;
    EXPECT_EQ(f.decimals, c.decimals) << "texts " << shown;
  }
}

TEST(NotAvailable, IsTheSingleNearestToFiveTenBillionths) {
  const float na = notAvailableValue();
  unsigned char bytes[4];
  std::memcpy(bytes, &na, sizeof bytes);
  EXPECT_EQ(bytes[0], 0x5F);
  EXPECT_EQ(bytes[1], 0x70);
  EXPECT_EQ(bytes[2], 0x09);
  EXPECT_EQ(bytes[3], 0x30);
  EXPECT_EQ(na, static_cast<float>(5e-10));
  EXPECT_EQ(na, 5e-10f);
}

TEST(NotAvailable, RecognisedByExactEqualityOnly) {
  EXPECT_TRUE(isNotAvailable(notAvailableValue()));
  EXPECT_TRUE(isNotAvailable(5e-10f));
  EXPECT_FALSE(isNotAvailable(std::nextafter(notAvailableValue(), 1.0f)));
  EXPECT_FALSE(isNotAvailable(std::nextafter(notAvailableValue(), 0.0f)));
  EXPECT_FALSE(isNotAvailable(0.0f));
  EXPECT_FALSE(isNotAvailable(-notAvailableValue()));
  EXPECT_FALSE(isNotAvailable(roundTo(notAvailableValue(), 1)));
}

}  // namespace
}  // namespace workbench
