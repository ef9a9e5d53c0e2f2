// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/quantity.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/test_support.h"

namespace tavelin {
namespace {

using testing::Bits;
using testing::MessageLog;

// Reads field texts such as "4k7" into extended numbers and checks the three ways a reading can
// end. An accepted text gives exact bits and no message, a rejected one gives zero and a single
// message with a position, and an overflow throws without a message. A MessageLog made afresh for
// each text collects the messages, so they can be counted per input.
struct QuantityRow {
  const char* text;
  std::string bits;
};

// A prefix letter inside the number also stands for the decimal point, so "4k7" is 4.7 × 1000 and
// "k5" is .5 × 1000.
TEST(ReadQuantity, ReadsPrefixLettersAndCommas) {
  // clang-format off
  const QuantityRow rows[] = {
      {"16p", "3fdb:8cbccc096f5088cc"},
      {"4k7", "400b:92e0000000000000"},     // 4700
      {"2,2n", "3fe2:972ecf2e229382f3"},    // 2.2 × nearest(1e-9)
      {"2n2", "3fe2:972ecf2e229382f3"},
      {"4,7", "4001:9666666666666666"},     // nearest(4.7)
      {"1.5E3k", "4013:b71b000000000000"},  // 1.5e6
      {"1,5G", "401d:b2d05e0000000000"},
      {"3T", "4028:ae9f7bcc00000000"},
      {"7M", "4015:d59f800000000000"},
      {"1K", "4008:fa00000000000000"},
      {"33u", "3ff0:8a697aeddce7cd04"},
      {"10m", "3ff8:a3d70a3d70a3d70a"},
      {"5", "4001:a000000000000000"},
      {" 5", "4001:a000000000000000"},
      {"-5", "c001:a000000000000000"},
      {"k5", "4007:fa00000000000000"},  // .5 × 10^3
      {"1e6000", "7fff:8000000000000000"},
      {"0e6000", "7fff:8000000000000000"},
  };
  // clang-format on
  for (const QuantityRow& row : rows) {
    SCOPED_TRACE(row.text);
    MessageLog log;
    EXPECT_EQ(Bits(ReadQuantity(row.text, log.Recorder())), row.bits);
    EXPECT_TRUE(log.messages.empty());
  }
}

TEST(ReadQuantity, RoundsTheProductOfNumberAndFactor) {
  // One unit in the last place below the extended values nearest to the quantities.
  MessageLog log;
  // The factor 1e-9 is already rounded before it is multiplied by 208, and the product is rounded
  // again.
  EXPECT_EQ(Bits(ReadQuantity("208n", log.Recorder())),
            "3fe8:df569ac9f8e58d15");  // nearest: ...d16
  EXPECT_EQ(Bits(ReadQuantity("12m", log.Recorder())),
            "3ff8:c49ba5e353f7ced8");  // nearest: ...ced9
}

struct RejectionRow {
  const char* text;
  // Counted from 1 for a character that does not fit. 0 means that the text was well formed but
  // its value is zero.
  int position;
};

TEST(ReadQuantity, RejectsWithOneMessageAndZero) {
  // clang-format off
  const RejectionRow rows[] = {
      {"", 1},       {"k", 1},      {"0", 0},      {"0.0", 0},    {"-0", 0},
      {"E5", 0},     {"0p", 0},     {"10 m", 3},   {"5 ", 2},     {"2p2n3", 4},
      {"1k2k3", 4},  {"10m ", 4},   {"1,5,3", 4},  {"4k7k", 2},   {"1,2,3", 4},
      {"1e-4950p", 0},  // the product underflows to zero: no silent zero
      {"abc", 1},    {"1e-", 4},    {"\xB5" "5", 1},     {"5f", 2},     {"2.2.k", 4},
  };
  // clang-format on
  for (const RejectionRow& row : rows) {
    SCOPED_TRACE(row.text);
    MessageLog log;
    // The zero returned is positive even for "-0".
    EXPECT_EQ(Bits(ReadQuantity(row.text, log.Recorder())), "0000:0000000000000000");
    // ASSERT ends the test here, because the next check reads the first message and needs it to
    // exist.
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0],
              "Error, invalid input data [" + std::to_string(row.position) + "] !");
  }
}

TEST(ReadQuantity, OverflowStopsWithoutAMessage) {
  // The first number overflows by itself. The other two read as 1e4932, which fits, and overflow
  // when multiplied by the factor of k or T.
  for (const char* text : {"1e5000", "1e4932k", "100e4930T"}) {
    SCOPED_TRACE(text);
    MessageLog log;
    EXPECT_THROW(ReadQuantity(text, log.Recorder()), FloatingPointFailure);
    EXPECT_TRUE(log.messages.empty());
  }
}

}  // namespace
}  // namespace tavelin
