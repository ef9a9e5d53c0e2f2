// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's window from the window's description, at build time:
//   generate_page DIRECTORY MONO_FONT SANS_FONT
// DIRECTORY gets index.html, tavelin.css, manifest.webmanifest and
// entwurf.html; the font
// arguments are the web fonts' paths relative to it.
#include <cstdio>
#include <string>

#include "ui/web/EntwurfMarkup.h"
#include "ui/web/PageMarkup.h"

namespace {

bool WriteFile(const std::string& path, const std::string& contents) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: generate_page DIRECTORY MONO_FONT SANS_FONT\n");
    return 2;
  }
  const std::string directory = argv[1];
  using namespace tavelin::web;
  const bool written = WriteFile(directory + "/index.html", IndexHtml(argv[2], argv[3])) &&
                       WriteFile(directory + "/tavelin.css", StyleSheet(argv[2], argv[3])) &&
                       WriteFile(directory + "/manifest.webmanifest", Manifest()) &&
                       WriteFile(directory + "/entwurf.html", EntwurfHtml());
  if (!written) std::fprintf(stderr, "generate_page: cannot write into %s\n", argv[1]);
  return written ? 0 : 1;
}
