// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast measured from rendered pixels: the relative luminance and
// contrast ratio as WCAG 2 defines them, and the dark palette a KDE-like
// desktop sets on the application.
#pragma once

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <cmath>

inline double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double Luminance(QRgb colour) {
  return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) +
         0.0722 * Linear(qBlue(colour));
}

inline double ContrastRatio(QRgb a, QRgb b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

struct Measurement {
  QRgb background;
  QRgb text;
  double ratio;
};

// The background is the colour most pixels of `area` have; the text is the
// pixel that stands out most against it (the core of a glyph, not its
// anti-aliased edge).
inline Measurement Measure(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) std::tie(background, most) = std::pair(it.key(), it.value());
  Measurement measurement{background, background, 1};
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double ratio = ContrastRatio(background, it.key());
    if (ratio > measurement.ratio) measurement = {background, it.key(), ratio};
  }
  return measurement;
}

// With TAVELIN_APPLICATION_PALETTE=dark, light text on dark backgrounds,
// as in KDE's Breeze Dark scheme.
inline void UseDarkApplicationPaletteIfAsked() {
  if (qEnvironmentVariable("TAVELIN_APPLICATION_PALETTE") == QLatin1String("dark")) {
    const QColor text(0xFC, 0xFC, 0xFC);
    QPalette dark(text, QColor(0x31, 0x36, 0x3B), QColor(0x47, 0x50, 0x57),
                  QColor(0x1B, 0x1E, 0x20), QColor(0x2A, 0x2E, 0x32), text, Qt::white,
                  QColor(0x1B, 0x1E, 0x20), QColor(0x2A, 0x2E, 0x32));
    dark.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    dark.setColor(QPalette::HighlightedText, text);
    QApplication::setPalette(dark);
  }
}
