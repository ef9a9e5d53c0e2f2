// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/win32/CommandLine.h"

#include <windows.h>

#include <string>
#include <string_view>

#include "app/Usage.h"

namespace {

std::wstring FromUtf8(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          static_cast<int>(wide.size()))));
  return wide;
}

std::string ToUtf8(std::wstring_view text) {
  std::string bytes(text.size() * 3, '\0');
  bytes.resize(static_cast<std::size_t>(
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          static_cast<int>(bytes.size()), nullptr, nullptr)));
  return bytes;
}

// A windowed program has no console of its own: it writes to where its
// output is redirected or, failing that, to the console of the program that
// started it.
void Write(DWORD stream, std::wstring_view text) {
  HANDLE handle = GetStdHandle(stream);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    handle = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  }
  DWORD written = 0;
  if (GetFileType(handle) == FILE_TYPE_CHAR &&
      WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
    return;
  const std::string bytes = ToUtf8(text);
  WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::wstring Usage() {
  return L"Aufruf: Tavelin\n"
         L"        Tavelin --entwurf [LINK]\n"
         L"        Tavelin --help | --version\n"
         L"\n" +
         FromUtf8(UsageDescription) +
         L"  --entwurf [LINK]\n"
         L"                 \u00f6ffnet Entwurf, mit dem Link einer Entwurf-Seite (der\n"
         L"                 ganzen Adresse oder dem Teil nach \u00bb?\u00ab) in dessen Zustand\n";
}

CommandLine Answered(int status) {
  CommandLine answered;
  answered.status = status;
  return answered;
}

}  // namespace

CommandLine AnswerCommandLine(int argc, wchar_t* argv[]) {
  CommandLine start;
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view argument = argv[i];
    if (argument == L"-h" || argument == L"--help") {
      Write(STD_OUTPUT_HANDLE, Usage());
      return Answered(0);
    }
    if (argument == L"-v" || argument == L"--version") {
      Write(STD_OUTPUT_HANDLE, L"Tavelin " TAVELIN_VERSION L"\n");
      return Answered(0);
    }
    if (argument == L"--entwurf") {
      start.entwurf = true;
      continue;
    }
    if (start.entwurf && start.link.empty() && !argument.starts_with(L"-")) {
      start.link = ToUtf8(argument);
      continue;
    }
    if (argument.size() > 1 && argument.front() == L'-') {
      const std::wstring_view typed = argument.substr(0, argument.find(L'='));
      Write(STD_ERROR_HANDLE, L"Tavelin: " + FromUtf8(UnknownOption) + L" \u00bb" +
                                  std::wstring(typed) + L"\u00ab\n\n" + Usage());
      return Answered(2);
    }
  }
  return start;
}
