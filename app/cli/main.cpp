// SPDX-License-Identifier: GPL-3.0-or-later
// tavelin-calc's entry: the arguments in UTF-8, the standard streams
// buffered for long batches.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/Calculator.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#ifdef _WIN32
#include <io.h>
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

bool InputIsTerminal() { return _isatty(_fileno(stdin)) != 0; }

}  // namespace
#else
namespace {
bool InputIsTerminal() { return isatty(STDIN_FILENO) != 0; }
}  // namespace
#endif

namespace {

int Run(const std::vector<std::string>& arguments) {
  // Rows are written in blocks; someone typing them sees each answer before
  // the next line is read.
  std::ios::sync_with_stdio(false);
  if (!InputIsTerminal()) std::cin.tie(nullptr);
  int status = tavelin::calc::RunCalculator(arguments, std::cin, std::cout, std::cerr);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "tavelin-calc: Fehler beim Schreiben der Ausgabe\n";
    status = status == 0 ? 1 : status;
  }
  return status;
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
