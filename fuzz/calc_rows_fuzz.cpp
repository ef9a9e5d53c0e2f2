// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the rows tavelin-calc reads from standard input, for any
// question and output format (the first byte chooses them): the run ends
// with status 0 or 1, its output in whole lines, every json line an object.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/Calculator.h"
#include "app/cli/Streams.h"
#include "core/questions.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace tavelin;

class BytesInput final : public calc::ByteInput {
 public:
  explicit BytesInput(std::string_view bytes) : bytes_(bytes) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, bytes_.size());
    std::memcpy(buffer, bytes_.data(), count);
    bytes_.remove_prefix(count);
    return static_cast<std::ptrdiff_t>(count);
  }

 private:
  std::string_view bytes_;
};

class TextOutput final : public calc::ByteOutput {
 public:
  bool Write(std::string_view bytes) override {
    text.append(bytes);
    return true;
  }
  std::string text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::span<const QuestionForm> questions = AllQuestions();
  const QuestionForm& form = questions[data[0] % questions.size()];
  constexpr const char* Formats[] = {"text", "tsv", "csv", "json"};
  const std::string format = Formats[(data[0] >> 4) % 4];
  std::vector<std::string> arguments = {"--format=" + format};
  if (form.model == CoilModel::Nagaoka) arguments.push_back("--model=nagaoka");
  if (form.model == CoilModel::Rosa && form.choosesModel) arguments.push_back("--model=rosa");
  arguments.push_back(std::string(form.command));
  arguments.push_back("-");
  const std::string_view rows(reinterpret_cast<const char*>(data + 1), size - 1);
  BytesInput input(rows);
  TextOutput output, errors;
  const int status = calc::RunCalculator(arguments, input, output, errors);
  FUZZ_CHECK(status == 0 || status == 1);
  FUZZ_CHECK(output.text.empty() || output.text.back() == '\n');
  if (format == "json") {
    for (std::size_t start = 0; start < output.text.size();) {
      const std::size_t end = output.text.find('\n', start);
      FUZZ_CHECK(output.text[start] == '{' && output.text[end - 1] == '}');
      start = end + 1;
    }
  }
  return 0;
}
