// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in Qt: the coil section at the top, the resonance section
// at the bottom, both over the artwork. Built from the window's description;
// its handlers are the shared ones.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "ui/WindowHandlers.h"

class TForm1 : public QWidget, public tavelin::window::WindowHandlers {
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

 signals:
  // Ctrl+E: Entwurf is to open with the window's texts, as a link's query.
  void EntwurfRequested(const QString& link);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::u16string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::u16string_view text) override;
  int SelectedIndex(std::string_view selector) const override;
  void Select(std::string_view selector, int index, bool keepText) override;
  void FocusWithTextSelected(std::string_view field) override;
  void ShowSimpleMessage(std::u16string_view message) override;
  void ShowErrorBox(std::u16string_view message) override;

 private:
  template <typename Widget>
  Widget* Named(std::string_view name) const;
  QLineEdit* TextField(std::string_view control) const;
  void CreateControls();
  void ShowArtworkForScreen();
  void ConnectHandlers();
};

extern TForm1* Form1;
