/*
 * Paints the window's background picture and the program icon with QPainter, from fixed
 * coordinates and without loading an image. PaintArtwork lays a white sheet on a grey canvas and
 * passes one painter through the helpers for the coil, the formulas, the tank circuit, the sine
 * symbol and the panel on the right. The helpers share that painter's pen, brush and font, and
 * only PaintSoftShadow saves and restores them. Write, WriteFraction and PaintArrow draw with the
 * pen their caller left, so a new step has to set its own state first. ProgramIcon reuses the sine
 * symbol at several sizes.
 */
#include "ui/Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

// The fixed coordinates in PaintArtwork and its helpers are pixels on this canvas. Image2 in
// ui/Unit1.cpp has the same 867 by 612 geometry, and the labels and fields there are placed to sit
// on the panel painted here, so neither side can be moved alone.
constexpr QSize ArtworkSize(867, 612);

const QColor Surround(0xEF, 0xEF, 0xEF);
const QColor Sheet(Qt::white);
// Has the same value as PanelColor in ui/Unit1.cpp, which fills the caption labels lying on this
// panel. If only one of them changes, the labels show up as rectangles.
const QColor Panel(0xF7, 0xF4, 0xF0);
const QColor PanelBorder(0xE8, 0xE6, 0xCC);
const QColor HeadingText(0x00, 0x80, 0xFF);
const QColor Ink(0x20, 0x24, 0x2C);
const QColor Rule(0x40, 0x40, 0x40);
const QColor CoilBlue(0x1F, 0x5F, 0xBF);
const QColor Copper(0xB8, 0x6B, 0x2E);

// A soft shadow: layers that grow and fade around `rect`, shifted down right.
void PaintSoftShadow(QPainter& painter, const QRect& rect, int spread, int offset) {
  painter.save();
  painter.setPen(Qt::NoPen);
  // Goes from the widest layer to the narrowest, so the overlaps add up and the shadow is darkest
  // next to the rectangle. With spread 5 the brush alpha is 6 for layer 5 and 12 for layer 1. The
  // area of `rect` is darkened as well, so callers fill it afterwards.
  for (int layer = spread; layer >= 1; --layer) {
    const int alpha = 10 + 40 * (spread - layer) / spread;
    painter.setBrush(QColor(0, 0, 0, alpha / spread + 4));
    painter.drawRoundedRect(rect.adjusted(-layer, -layer, layer, layer).translated(offset, offset),
                            layer + 2, layer + 2);
  }
  painter.restore();
}

QFont FormulaFont(int pixelSize, bool italic = true) {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
  // Pixels rather than points keep the text in proportion to the fixed coordinates, whatever the
  // logical DPI.
  font.setPixelSize(pixelSize);
  font.setItalic(italic);
  return font;
}

QFont SansFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// Writes `text` with its left end at x on the baseline y; returns the x after it.
qreal Write(QPainter& painter, qreal x, qreal y, const QString& text, const QFont& font) {
  painter.setFont(font);
  painter.drawText(QPointF(x, y), text);
  // The advance width counts trailing spaces too, so pieces such as " = " keep their gap when a
  // formula is written as a chain of calls that each start at the x returned before.
  return x + QFontMetricsF(font).horizontalAdvance(text);
}

// A fraction centred on `centerX` with its bar on `barY`.
void WriteFraction(QPainter& painter, qreal centerX, qreal barY, const QString& numerator,
                   const QString& denominator, const QFont& font) {
  const QFontMetricsF metrics(font);
  // The bar is as wide as the wider of the two texts plus 4 pixels on each side.
  const qreal width =
      std::max(metrics.horizontalAdvance(numerator), metrics.horizontalAdvance(denominator)) + 8;
  painter.setFont(font);
  painter.drawText(QPointF(centerX - metrics.horizontalAdvance(numerator) / 2, barY - 5),
                   numerator);
  painter.drawText(
      QPointF(centerX - metrics.horizontalAdvance(denominator) / 2, barY + metrics.ascent() + 2),
      denominator);
  painter.drawLine(QPointF(centerX - width / 2, barY), QPointF(centerX + width / 2, barY));
}

void PaintArrow(QPainter& painter, QPointF from, QPointF to) {
  painter.drawLine(from, to);
  // Scales the vector to length 1, so the heads have the same size on a line of any length. The
  // two points must differ, because the length is the divisor.
  const QPointF direction = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF normal(-direction.y(), direction.x());
  for (const QPointF tip : {from, to}) {
    // Points from the tip back along the line, so both heads face outwards. For the tip (96, 152)
    // of a horizontal line to the right, the base corners are (103, 155) and (103, 149). The
    // caller's brush fills the triangle.
    const QPointF inward = tip == from ? direction : -direction;
    QPolygonF head;
    head << tip << tip + inward * 7 + normal * 3 << tip + inward * 7 - normal * 3;
    painter.drawPolygon(head);
  }
}

// A blue cylinder lying on its side, with a band of copper windings.
void PaintCoilDrawing(QPainter& painter) {
  const qreal left = 62, right = 222, top = 66, bottom = 130;
  const qreal radiusX = 11, middleY = (top + bottom) / 2;

  QLinearGradient body(0, top, 0, bottom);
  body.setColorAt(0.0, CoilBlue.lighter(150));
  body.setColorAt(0.35, CoilBlue.lighter(115));
  body.setColorAt(1.0, CoilBlue.darker(170));
  painter.setPen(QPen(CoilBlue.darker(200), 1));
  painter.setBrush(body);
  QPainterPath cylinder;
  cylinder.moveTo(left, top);
  cylinder.lineTo(right, top);
  // Qt counts angles anticlockwise from three o'clock, so this arc starts at the top (90) and a
  // sweep of -180 runs clockwise over the right side to the bottom. The arc on the left starts at
  // the bottom (270) and bulges left, which closes the outline.
  cylinder.arcTo(QRectF(right - radiusX, top, 2 * radiusX, bottom - top), 90, -180);
  cylinder.lineTo(left, bottom);
  cylinder.arcTo(QRectF(left - radiusX, top, 2 * radiusX, bottom - top), 270, -180);
  painter.drawPath(cylinder);

  // The centre lies a little left of and above the middle of the end face, which puts the
  // highlight there.
  QRadialGradient face(QPointF(left - 3, middleY - 8), bottom - top);
  face.setColorAt(0, CoilBlue.lighter(170));
  face.setColorAt(1, CoilBlue);
  painter.setBrush(face);
  painter.drawEllipse(QRectF(left - radiusX, top, 2 * radiusX, bottom - top));

  // The windings: one turn every 6 pixels, each a slanted arc over the body.
  const qreal bandLeft = 96, bandRight = 192;
  painter.setBrush(Qt::NoBrush);
  // Both ends are included: x runs from 96 to 192 in steps of 6, which gives 17 turns.
  for (qreal x = bandLeft; x <= bandRight; x += 6) {
    QPainterPath turn;
    turn.moveTo(x, top - 3);
    turn.cubicTo(x + 7, top + 18, x + 7, bottom - 18, x + 2, bottom + 3);
    // The wide dark stroke goes first and the narrow light one on top, which leaves a dark edge of
    // (4.2 - 2.2) / 2 = 1 pixel on each side of the wire.
    painter.setPen(QPen(Copper.darker(160), 4.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(turn);
    painter.setPen(QPen(Copper.lighter(130), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(turn);
  }

  // Dimension lines: l along the band, d across the end face.
  painter.setPen(QPen(Ink, 1));
  painter.setBrush(Ink);
  const qreal lineY = bottom + 22;
  painter.drawLine(QPointF(bandLeft, bottom + 6), QPointF(bandLeft, lineY + 5));
  // A turn ends 2 pixels to the right of its x, so this mark stands at 194, below the end of the
  // last turn.
  painter.drawLine(QPointF(bandRight + 2, bottom + 6), QPointF(bandRight + 2, lineY + 5));
  PaintArrow(painter, QPointF(bandLeft, lineY), QPointF(bandRight + 2, lineY));
  const qreal lineX = left - radiusX - 16;
  painter.drawLine(QPointF(lineX - 5, top), QPointF(left, top));
  painter.drawLine(QPointF(lineX - 5, bottom), QPointF(left, bottom));
  PaintArrow(painter, QPointF(lineX, top), QPointF(lineX, bottom));
  painter.setPen(Ink);
  Write(painter, (bandLeft + bandRight) / 2 - 2, lineY + 18, QStringLiteral("l"), FormulaFont(18));
  Write(painter, lineX - 17, middleY + 6, QStringLiteral("d"), FormulaFont(18));
}

void PaintCoilFormulas(QPainter& painter) {
  painter.setPen(Ink);
  const QFont italic = FormulaFont(17);
  const QFont upright = FormulaFont(17, false);
  qreal x = Write(painter, 42, 207, QStringLiteral("L"), italic);
  x = Write(painter, x, 207, QStringLiteral(" = μ₀ · "), upright);
  x = Write(painter, x, 207, QStringLiteral("n"), italic);
  x = Write(painter, x, 207, QStringLiteral("² · "), upright);
  x = Write(painter, x, 207, QStringLiteral("A"), italic);
  x = Write(painter, x, 207, QStringLiteral(" / "), upright);
  Write(painter, x, 207, QStringLiteral("l"), italic);

  x = Write(painter, 42, 260, QStringLiteral("L"), italic);
  x = Write(painter, x, 260, QStringLiteral(" = 1nH · "), upright);
  x = Write(painter, x, 260, QStringLiteral("n"), italic);
  x = Write(painter, x, 260, QStringLiteral("² · "), upright);
  // The bar lies 5 pixels above the baseline of 260, about level with the middle of the signs
  // beside it. The 40 pixels leave room for the left half of the fraction, which is centred on the
  // given x.
  WriteFraction(painter, x + 40, 255, QStringLiteral("D²/mm²"), QStringLiteral("l/mm"),
                FormulaFont(15));
}

void PaintResonanceFormula(QPainter& painter) {
  painter.setPen(Ink);
  const QFont italic = FormulaFont(18);
  const QFont upright = FormulaFont(18, false);
  const qreal barY = 362;
  qreal x = Write(painter, 48, barY + 6, QStringLiteral("f"), italic);
  x = Write(painter, x, barY + 6, QStringLiteral(" = "), upright);

  const QString twoPi = QStringLiteral("2π");
  const QString product = QStringLiteral("L·C");
  const qreal twoPiWidth = QFontMetricsF(upright).horizontalAdvance(twoPi);
  const qreal productWidth = QFontMetricsF(italic).horizontalAdvance(product);
  // The 16 is the space the radical sign takes: rootX starts 3 pixels after "2π" and the product
  // follows 13 pixels after rootX. Change the three numbers together, or the "1" and the fraction
  // bar no longer fit the denominator.
  const qreal denominatorWidth = twoPiWidth + 16 + productWidth;
  const qreal left = x + 4, denominatorY = barY + 22;
  Write(painter, left + denominatorWidth / 2 - 4, barY - 6, QStringLiteral("1"), upright);
  painter.drawLine(QPointF(left - 2, barY), QPointF(left + denominatorWidth + 4, barY));
  Write(painter, left, denominatorY, twoPi, upright);
  // The radical sign over L·C.
  const qreal rootX = left + twoPiWidth + 3;
  QPainterPath radical;
  radical.moveTo(rootX, denominatorY - 6);
  radical.lineTo(rootX + 3, denominatorY - 8);
  radical.lineTo(rootX + 7, denominatorY + 3);
  radical.lineTo(rootX + 12, denominatorY - 16);
  radical.lineTo(rootX + 14 + productWidth, denominatorY - 16);
  // PaintCoilDrawing leaves a solid brush behind, and drawPath would fill the open radical with
  // it.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Ink, 1.2));
  painter.drawPath(radical);
  painter.setPen(Ink);
  Write(painter, rootX + 13, denominatorY, product, italic);
}

// A coil beside a capacitor, joined into a tank circuit.
void PaintTankSymbol(QPainter& painter) {
  const qreal left = 52, right = 128, top = 438, bottom = 536;
  painter.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  const qreal coilTop = top + 22, coilBottom = bottom - 22, turns = 4;
  const qreal turnHeight = (coilBottom - coilTop) / turns;
  QPainterPath circuit;
  circuit.moveTo(left, coilTop);
  circuit.lineTo(left, top);
  circuit.lineTo(right, top);
  circuit.lineTo(right, (top + bottom) / 2 - 5);
  // Starts a second subpath, which leaves a gap from 482 to 492 in the right-hand wire. The
  // capacitor plates are drawn at exactly these two heights.
  circuit.moveTo(right, (top + bottom) / 2 + 5);
  circuit.lineTo(right, bottom);
  circuit.lineTo(left, bottom);
  circuit.lineTo(left, coilBottom);
  painter.drawPath(circuit);
  QPainterPath coil;
  coil.moveTo(left, coilTop);
  // Each half ellipse starts on the wire at the top of its turn, bulges 8.75 pixels to the right
  // and ends on the wire 13.5 pixels lower, where the next one starts. Four turns fill the height
  // from 460 to 514 that the circuit path leaves open.
  for (int turn = 0; turn < turns; ++turn) {
    const qreal y = coilTop + turn * turnHeight;
    coil.arcTo(QRectF(left - turnHeight / 2 - 2, y, turnHeight + 4, turnHeight), 90, -180);
  }
  painter.setPen(QPen(CoilBlue, 2.4, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(coil);
  painter.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::FlatCap));
  const qreal middle = (top + bottom) / 2;
  painter.drawLine(QPointF(right - 14, middle - 5), QPointF(right + 14, middle - 5));
  painter.drawLine(QPointF(right - 14, middle + 5), QPointF(right + 14, middle + 5));
  painter.setPen(Ink);
  Write(painter, left - 26, middle + 6, QStringLiteral("L"), FormulaFont(16));
  Write(painter, right + 18, middle + 6, QStringLiteral("C"), FormulaFont(16));
}

// A rounded square showing one period and a half of a sine wave.
void PaintSineSymbol(QPainter& painter, const QRectF& box) {
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, QColor(0xF4, 0xF8, 0xFF));
  fill.setColorAt(1, QColor(0xDC, 0xE8, 0xF8));
  painter.setPen(QPen(CoilBlue.darker(130), 1.5));
  painter.setBrush(fill);
  painter.drawRoundedRect(box, 12, 12);
  painter.setPen(QPen(QColor(0xB0, 0xC0, 0xD8), 1));
  painter.drawLine(QPointF(box.left() + 8, box.center().y()),
                   QPointF(box.right() - 8, box.center().y()));
  QPainterPath wave;
  const qreal width = box.width() - 16, amplitude = box.height() * 0.3;
  // The 97 points run from t = 0 to t = 1, and the angle from 0 to 3π, which is one and a half
  // periods. The sine is subtracted because y grows downwards, so the wave starts with a crest.
  for (int step = 0; step <= 96; ++step) {
    const qreal t = step / 96.0;
    const QPointF point(box.left() + 8 + t * width,
                        box.center().y() - amplitude * std::sin(t * 3 * std::numbers::pi));
    step == 0 ? wave.moveTo(point) : wave.lineTo(point);
  }
  painter.setPen(QPen(CoilBlue, 2.4, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(wave);
}

void PaintHeading(QPainter& painter, const QRect& box, const QString& text) {
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, Qt::white);
  fill.setColorAt(1, QColor(0xEE, 0xF0, 0xF4));
  // The grey fill covers the whole box and the gradient then covers all but its outermost pixel,
  // which leaves a frame 1 pixel wide.
  painter.fillRect(box, QColor(0xA8, 0xA8, 0xA8));
  painter.fillRect(box.adjusted(1, 1, -1, -1), fill);
  painter.setPen(HeadingText);
  painter.setFont(SansFont(16, true));
  painter.drawText(box, Qt::AlignCenter, text);
}

void PaintPanel(QPainter& painter) {
  const QRect border(261, 30, 572, 538);  // x 261 to 832, y 30 to 567
  PaintSoftShadow(painter, border, 5, 3);
  painter.fillRect(border, PanelBorder);
  painter.fillRect(border.adjusted(1, 1, -1, -1), Panel);

  // Without antialiasing the frames and rules keep sharp edges. The heading text stays smooth,
  // since TextAntialiasing is a separate hint. The hint is switched on again at the end, as
  // PaintArtwork had set it.
  painter.setRenderHint(QPainter::Antialiasing, false);
  PaintHeading(painter, QRect(289, 43, 484, 28), QStringLiteral("Berechnung der Spuleninduktivität"));
  PaintHeading(painter, QRect(290, 334, 484, 28),
               QStringLiteral("Berechnung der Schwingkreisfrequenz"));
  // A dark line with a white one directly below it looks engraved and separates the two
  // calculations.
  painter.fillRect(QRect(280, 316, 534, 1), Rule);
  painter.fillRect(QRect(280, 317, 534, 1), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, true);
}

}  // namespace

QImage PaintArtwork() {
  QImage image(ArtworkSize, QImage::Format_RGB32);
  image.fill(Surround);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

  const QRect sheet(20, 19, 827, 572);  // x 20 to 846, y 19 to 590
  PaintSoftShadow(painter, sheet, 6, 3);
  // Covers the inner part of the shadow and has to come before the drawings, which it would
  // otherwise paint over.
  painter.fillRect(sheet, Sheet);

  PaintCoilDrawing(painter);
  PaintCoilFormulas(painter);
  painter.fillRect(QRect(40, 316, 200, 1), QColor(0xC8, 0xC8, 0xC8));
  PaintResonanceFormula(painter);
  PaintTankSymbol(painter);
  PaintSineSymbol(painter, QRectF(168, 448, 76, 76));
  PaintPanel(painter);
  painter.end();
  return image.convertToFormat(QImage::Format_RGB888);
}

QIcon ProgramIcon() {
  QIcon icon;
  // The symbol is laid out on a 64 by 64 grid and the painter scales it. At size 16 the factor is
  // 0.25, so the box from 2 to 62 covers 0.5 to 15.5 pixels.
  for (const int size : {16, 32, 48, 64, 128}) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the area outside the rounded corners is not painted
    // later, so it has to be cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    PaintSineSymbol(painter, QRectF(2, 2, 60, 60));
    painter.end();
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}
