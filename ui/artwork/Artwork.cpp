// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/artwork/Artwork.h"

#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "ui/WindowDescription.h"

namespace {

const QColor Surround(tavelin::window::ArtworkSurround.red, tavelin::window::ArtworkSurround.green,
                      tavelin::window::ArtworkSurround.blue);
const QColor Sheet(Qt::white);
const QColor Panel(0xF7, 0xF4, 0xF0);
const QColor PanelBorder(0xE8, 0xE6, 0xCC);
const QColor HeadingText(0x00, 0x80, 0xFF);
const QColor Ink(0x20, 0x24, 0x2C);
const QColor Rule(0x40, 0x40, 0x40);
const QColor CoilBlue(0x1F, 0x5F, 0xBF);
const QColor Copper(0xB8, 0x6B, 0x2E);

// A soft drop shadow of `rect`, shifted down right by `offset` and fading
// out over `spread` pixels. Only what lies outside `rect` is painted: one
// gradient band a side and one a corner, whatever covers `rect` comes after.
void PaintSoftShadow(QPainter& painter, const QRect& rect, int spread, int offset) {
  const QColor dark(0, 0, 0, 40), clear(0, 0, 0, 0);
  const QRectF shadow = QRectF(rect).translated(offset, offset);
  const qreal left = shadow.left(), top = shadow.top();
  const qreal right = shadow.right(), bottom = shadow.bottom();

  const auto band = [&](const QRectF& area, QPointF from, QPointF to) {
    QLinearGradient fade(from, to);
    fade.setColorAt(0, dark);
    fade.setColorAt(1, clear);
    painter.fillRect(area, fade);
  };
  band(QRectF(right, top, spread, shadow.height()), {right, 0}, {right + spread, 0});
  band(QRectF(left, bottom, shadow.width(), spread), {0, bottom}, {0, bottom + spread});
  band(QRectF(left - spread, top, spread, shadow.height()), {left, 0}, {left - spread, 0});
  band(QRectF(left, top - spread, shadow.width(), spread), {0, top}, {0, top - spread});

  for (const QPointF corner :
       {shadow.topLeft(), shadow.topRight(), shadow.bottomLeft(), shadow.bottomRight()}) {
    QRadialGradient fade(corner, spread);
    fade.setColorAt(0, dark);
    fade.setColorAt(1, clear);
    const qreal x = corner.x() == left ? left - spread : right;
    const qreal y = corner.y() == top ? top - spread : bottom;
    painter.fillRect(QRectF(x, y, spread, spread), fade);
  }
  // The strips of the shifted rectangle that `rect` leaves uncovered.
  painter.fillRect(QRectF(rect.right() + 1, top, offset, shadow.height()), dark);
  painter.fillRect(QRectF(left, rect.bottom() + 1, rect.right() + 1 - left, offset), dark);
}

QFont FormulaFont(int pixelSize, bool italic = true) {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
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
  return x + QFontMetricsF(font).horizontalAdvance(text);
}

// A fraction centred on `centerX` with its bar on `barY`.
void WriteFraction(QPainter& painter, qreal centerX, qreal barY, const QString& numerator,
                   const QString& denominator, const QFont& font) {
  const QFontMetricsF metrics(font);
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
  const QPointF direction = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF normal(-direction.y(), direction.x());
  for (const QPointF tip : {from, to}) {
    const QPointF inward = tip == from ? direction : -direction;
    QPolygonF head;
    head << tip << tip + inward * 7 + normal * 3 << tip + inward * 7 - normal * 3;
    painter.drawPolygon(head);
  }
}

// A blue cylinder lying on its side inside `body`, with a band of copper
// windings from `bandLeft` to `bandRight`.
void PaintCylinder(QPainter& painter, const QRectF& body, qreal bandLeft, qreal bandRight,
                   qreal turnSpacing) {
  const qreal left = body.left(), right = body.right(), top = body.top(), bottom = body.bottom();
  const qreal radiusX = body.height() / 6;

  QLinearGradient shade(0, top, 0, bottom);
  shade.setColorAt(0.0, CoilBlue.lighter(150));
  shade.setColorAt(0.35, CoilBlue.lighter(115));
  shade.setColorAt(1.0, CoilBlue.darker(170));
  painter.setPen(QPen(CoilBlue.darker(200), 1));
  painter.setBrush(shade);
  QPainterPath cylinder;
  cylinder.moveTo(left, top);
  cylinder.lineTo(right, top);
  cylinder.arcTo(QRectF(right - radiusX, top, 2 * radiusX, body.height()), 90, -180);
  cylinder.lineTo(left, bottom);
  cylinder.arcTo(QRectF(left - radiusX, top, 2 * radiusX, body.height()), 270, -180);
  painter.drawPath(cylinder);

  QRadialGradient face(QPointF(left - radiusX / 4, body.center().y() - body.height() / 8),
                       body.height());
  face.setColorAt(0, CoilBlue.lighter(170));
  face.setColorAt(1, CoilBlue);
  painter.setBrush(face);
  painter.drawEllipse(QRectF(left - radiusX, top, 2 * radiusX, body.height()));

  // Each turn is a slanted arc over the body, drawn as a dark wire with a
  // light core so that it looks round.
  const qreal wire = turnSpacing * 0.7, overhang = body.height() / 20;
  painter.setBrush(Qt::NoBrush);
  for (qreal x = bandLeft; x <= bandRight; x += turnSpacing) {
    QPainterPath turn;
    turn.moveTo(x, top - overhang);
    turn.cubicTo(x + turnSpacing * 1.2, top + body.height() * 0.28, x + turnSpacing * 1.2,
                 bottom - body.height() * 0.28, x + turnSpacing / 3, bottom + overhang);
    painter.setPen(QPen(Copper.darker(160), wire, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(turn);
    painter.setPen(QPen(Copper.lighter(130), wire / 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(turn);
  }
}

// The coil with its winding length marked l and its diameter marked d.
void PaintCoilDrawing(QPainter& painter) {
  const QRectF body(66, 64, 160, 64);
  const qreal bandLeft = 100, bandRight = 196;
  PaintCylinder(painter, body, bandLeft, bandRight, 6);

  painter.setPen(QPen(Ink, 1));
  painter.setBrush(Ink);
  const qreal lineY = body.bottom() + 22;
  painter.drawLine(QPointF(bandLeft, body.bottom() + 6), QPointF(bandLeft, lineY + 5));
  painter.drawLine(QPointF(bandRight + 2, body.bottom() + 6), QPointF(bandRight + 2, lineY + 5));
  PaintArrow(painter, QPointF(bandLeft, lineY), QPointF(bandRight + 2, lineY));
  const qreal lineX = body.left() - 28;
  painter.drawLine(QPointF(lineX - 5, body.top()), QPointF(body.left(), body.top()));
  painter.drawLine(QPointF(lineX - 5, body.bottom()), QPointF(body.left(), body.bottom()));
  PaintArrow(painter, QPointF(lineX, body.top()), QPointF(lineX, body.bottom()));
  painter.setPen(Ink);
  Write(painter, (bandLeft + bandRight) / 2 - 2, lineY + 19, QStringLiteral("l"), FormulaFont(19));
  Write(painter, lineX - 16, body.center().y() + 6, QStringLiteral("d"), FormulaFont(19));
}

void PaintCoilFormulas(QPainter& painter) {
  painter.setPen(Ink);
  const QFont italic = FormulaFont(19);
  const QFont upright = FormulaFont(19, false);
  qreal x = Write(painter, 40, 212, QStringLiteral("L"), italic);
  x = Write(painter, x, 212, QStringLiteral(" = μ₀ · "), upright);
  x = Write(painter, x, 212, QStringLiteral("n"), italic);
  x = Write(painter, x, 212, QStringLiteral("² · "), upright);
  x = Write(painter, x, 212, QStringLiteral("A"), italic);
  x = Write(painter, x, 212, QStringLiteral(" / "), upright);
  Write(painter, x, 212, QStringLiteral("l"), italic);

  x = Write(painter, 40, 272, QStringLiteral("L"), italic);
  x = Write(painter, x, 272, QStringLiteral(" = 1nH · "), upright);
  x = Write(painter, x, 272, QStringLiteral("n"), italic);
  x = Write(painter, x, 272, QStringLiteral("² · "), upright);
  WriteFraction(painter, x + 36, 266, QStringLiteral("D²/mm²"), QStringLiteral("l/mm"),
                FormulaFont(17));
}

void PaintResonanceFormula(QPainter& painter) {
  painter.setPen(Ink);
  const QFont italic = FormulaFont(21);
  const QFont upright = FormulaFont(21, false);
  const qreal barY = 366;
  qreal x = Write(painter, 48, barY + 6, QStringLiteral("f"), italic);
  x = Write(painter, x, barY + 6, QStringLiteral(" = "), upright);

  const QString twoPi = QStringLiteral("2π");
  const QString product = QStringLiteral("L·C");
  const qreal twoPiWidth = QFontMetricsF(upright).horizontalAdvance(twoPi);
  const qreal productWidth = QFontMetricsF(italic).horizontalAdvance(product);
  const qreal denominatorWidth = twoPiWidth + 16 + productWidth;
  const qreal left = x + 4, denominatorY = barY + 25;
  Write(painter, left + denominatorWidth / 2 - 4, barY - 6, QStringLiteral("1"), upright);
  painter.drawLine(QPointF(left - 2, barY), QPointF(left + denominatorWidth + 4, barY));
  Write(painter, left, denominatorY, twoPi, upright);
  // The radical sign over L·C.
  const qreal rootX = left + twoPiWidth + 3;
  QPainterPath radical;
  radical.moveTo(rootX, denominatorY - 6);
  radical.lineTo(rootX + 3, denominatorY - 8);
  radical.lineTo(rootX + 7, denominatorY + 3);
  radical.lineTo(rootX + 12, denominatorY - 18);
  radical.lineTo(rootX + 14 + productWidth, denominatorY - 18);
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
  circuit.moveTo(right, (top + bottom) / 2 + 5);
  circuit.lineTo(right, bottom);
  circuit.lineTo(left, bottom);
  circuit.lineTo(left, coilBottom);
  painter.drawPath(circuit);
  QPainterPath coil;
  coil.moveTo(left, coilTop);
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

// A rounded square with a sine wave of one and a half periods across `wave`.
void PaintSineSymbol(QPainter& painter, const QRectF& box, const QRectF& wave) {
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, QColor(0xF4, 0xF8, 0xFF));
  fill.setColorAt(1, QColor(0xDC, 0xE8, 0xF8));
  painter.setPen(QPen(CoilBlue.darker(130), box.width() / 50));
  painter.setBrush(fill);
  painter.drawRoundedRect(box, box.width() / 6, box.width() / 6);
  const qreal left = wave.left() + box.width() / 10, width = wave.width() - box.width() / 5;
  painter.setPen(QPen(QColor(0xB0, 0xC0, 0xD8), box.width() / 76));
  painter.drawLine(QPointF(left, wave.center().y()), QPointF(left + width, wave.center().y()));
  QPainterPath curve;
  const qreal amplitude = wave.height() * 0.3;
  for (int step = 0; step <= 96; ++step) {
    const qreal t = step / 96.0;
    const QPointF point(left + t * width,
                        wave.center().y() - amplitude * std::sin(t * 3 * std::numbers::pi));
    step == 0 ? curve.moveTo(point) : curve.lineTo(point);
  }
  painter.setPen(QPen(CoilBlue, box.width() / 32, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(curve);
}

void PaintHeading(QPainter& painter, const QRect& box, const QString& text) {
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, Qt::white);
  fill.setColorAt(1, QColor(0xEE, 0xF0, 0xF4));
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

  painter.setRenderHint(QPainter::Antialiasing, false);
  const auto heading = [](int section) {
    return QString::fromStdU16String(std::u16string(tavelin::window::Sections[section].heading));
  };
  PaintHeading(painter, QRect(289, 43, 484, 28), heading(0));
  PaintHeading(painter, QRect(290, 334, 484, 28), heading(1));
  painter.fillRect(QRect(280, 316, 534, 1), Rule);
  painter.fillRect(QRect(280, 317, 534, 1), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, true);
}

// Paints the icon at whatever size is asked for, when it is asked for, so
// that no size is painted at start-up that nothing shows.
class ProgramIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / 64.0, rect.height() / 64.0);
    PaintSineSymbol(*painter, QRectF(2, 2, 60, 60), QRectF(2, 32, 60, 28));
    PaintCylinder(*painter, QRectF(15, 10, 38, 18), 21, 47, 4);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter, image.rect(), mode, state);
    painter.end();
    return QPixmap::fromImage(image);
  }

  // The sizes a window system may copy into the window's icon property.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
  }

  QIconEngine* clone() const override { return new ProgramIconEngine; }
};

}  // namespace

QImage PaintArtwork(qreal devicePixelRatio) {
  QImage image(ArtworkSize * devicePixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Surround);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

  const QRect sheet(20, 19, 827, 572);  // x 20 to 846, y 19 to 590
  PaintSoftShadow(painter, sheet, 6, 3);
  painter.fillRect(sheet, Sheet);

  PaintCoilDrawing(painter);
  PaintCoilFormulas(painter);
  painter.fillRect(QRect(40, 316, 200, 1), QColor(0xC8, 0xC8, 0xC8));
  PaintResonanceFormula(painter);
  PaintTankSymbol(painter);
  const QRectF sineBox(168, 448, 76, 76);
  PaintSineSymbol(painter, sineBox, sineBox);
  PaintPanel(painter);
  painter.end();
  return image;
}

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }
