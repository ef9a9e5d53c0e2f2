// SPDX-License-Identifier: GPL-3.0-or-later
// tavelin-calc's entry: the arguments in UTF-8, the standard streams as
// they are.
#include <string>
#include <vector>

#include "app/cli/Calculator.h"

#ifdef _WIN32
#include <windows.h>

namespace {

std::string ToUtf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

// The console reads and shows UTF-8 while the program runs, and gets its
// own code pages back afterwards.
class Utf8Console {
 public:
  Utf8Console() : input_(GetConsoleCP()), output_(GetConsoleOutputCP()) {
    SetConsoleCP(CP_UTF8);
    SetConsoleOutputCP(CP_UTF8);
  }
  ~Utf8Console() {
    if (input_ != 0) SetConsoleCP(input_);
    if (output_ != 0) SetConsoleOutputCP(output_);
  }

 private:
  UINT input_, output_;
};

}  // namespace
#endif

namespace {

int Run(const std::vector<std::string>& arguments) {
  using namespace tavelin::calc;
  return RunCalculator(arguments, StandardInput(), StandardOutput(), StandardError());
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t* argv[]) {
  Utf8Console console;
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(ToUtf8(argv[i]));
  return Run(arguments);
}
#else
int main(int argc, char* argv[]) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
