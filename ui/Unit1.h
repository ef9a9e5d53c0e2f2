// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the coil section at the top, the resonance section at the
// bottom, both over the artwork. Layout and wiring live here; what the
// sections compute lives in the core.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "core/floating_point.h"

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  QLabel* Image2;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label15;
  QLabel* Label16;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QPushButton* Button1;
  QComboBox* ComboBox1;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QPushButton* Button2;
  QComboBox* ComboBox2;
  QLineEdit* Edit7;

  // The event handlers; each runs to its end or reports its failure in the
  // error box.
  void FormCreate();
  void Button1Click();
  void ComboBox1Change();
  void Button2Click();
  void ComboBox2Change();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void ShowArtworkForScreen();
  void ConnectHandlers();
  void ShowFrequency();
  void ShowInductance();

  tavelin::Extended LastFrequency = 0;
  tavelin::Extended LastInductance = 0;
};

extern TForm1* Form1;
