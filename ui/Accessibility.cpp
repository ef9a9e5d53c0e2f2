// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessibility.h"

#include "ui/Unit1.h"

namespace {

void Describe(QWidget* control, const QString& name, const QString& description) {
  control->setAccessibleName(name);
  control->setAccessibleDescription(description);
}

}  // namespace

// Dereferences the control pointers without a null check, so it can only run once CreateControls
// has made them; the TForm1 constructor calls the two in that order.
void DescribeControls(TForm1& form) {
  // The five input fields share this one tooltip, so its wording has to hold for a length, an
  // inductance, a capacitance and a plain number of turns alike.
  const QString inputHelp = QStringLiteral(
      "Zahl mit Vorsatzzeichen, z. B. 208n, 4k7, 2,2n oder 1e-9.\n"
      "Vorsätze: T G M k/K m u n p (Tera bis Piko); Komma oder Punkt als Dezimaltrenner.");
  const QString resultHelp =
      QStringLiteral("Ergebnis: roh mit 12 Nachkommastellen oder in der gewählten Einheit");

  Describe(form.Edit4, QStringLiteral("Durchmesser in Meter"),
           QStringLiteral("Durchmesser der Spule in Meter"));
  Describe(form.Edit5, QStringLiteral("Länge in Meter"),
           QStringLiteral("Wicklungslänge der Spule in Meter"));
  Describe(form.Edit6, QStringLiteral("Windungen"), QStringLiteral("Anzahl der Windungen"));
  // Label13 and Label1 both read "Induktivität:", so the name adds "der Spule" to set this result
  // apart from the input in Edit1.
  Describe(form.Edit7, QStringLiteral("Induktivität der Spule in Henry"), resultHelp);
  // Both buttons show the same text, "CALC". The accessible name, which Qt reports in place of the
  // visible text, is what tells a listener which calculation this one starts.
  Describe(form.Button2, QStringLiteral("Induktivität berechnen"),
           QStringLiteral("Berechnet die Induktivität der Spule"));
  // Both selectors are captioned "Multiplikator:", so the name has to say which quantity the unit
  // belongs to.
  Describe(form.ComboBox2, QStringLiteral("Einheit der Induktivität"),
           QStringLiteral("Einheit, in der die Induktivität der Spule angezeigt wird"));

  Describe(form.Edit1, QStringLiteral("Induktivität in Henry"),
           QStringLiteral("Induktivität des Schwingkreises in Henry"));
  Describe(form.Edit2, QStringLiteral("Kapazität in Farad"),
           QStringLiteral("Kapazität des Schwingkreises in Farad"));
  Describe(form.Edit3, QStringLiteral("Resonanzfrequenz in Hertz"), resultHelp);
  Describe(form.Button1, QStringLiteral("Frequenz berechnen"),
           QStringLiteral("Berechnet die Resonanzfrequenz des Schwingkreises"));
  Describe(form.ComboBox1, QStringLiteral("Einheit der Frequenz"),
           QStringLiteral("Einheit, in der die Resonanzfrequenz angezeigt wird"));

  // The artwork shows the drawings and formulas the window is built on; a
  // screen reader reads them from here.
  Describe(form.Image2, QStringLiteral("Zeichnungen und Formeln"),
           QStringLiteral(
               "Zeichnung einer Zylinderspule mit dem Durchmesser d und der Wicklungslänge l. "
               "Induktivität der Spule: L = μ0 · n² · A / l, also magnetische Feldkonstante mal "
               "Windungszahl zum Quadrat mal Querschnittsfläche, geteilt durch die Länge. "
               "Zahlenwertgleichung: L = 1 nH · n² · (D²/mm²) / (l/mm), also 1 Nanohenry mal "
               "Windungszahl zum Quadrat mal Durchmesser in Millimetern zum Quadrat, geteilt durch "
               "die Länge in Millimetern. "
               "Resonanzfrequenz des Schwingkreises: f = 1 / (2π · √(L · C)), also 1 geteilt durch "
               "2 Pi mal die Wurzel aus Induktivität mal Kapazität. "
               "Schaltbild eines Schwingkreises aus der Spule L und dem Kondensator C, daneben eine "
               "Sinusschwingung. Rechts die Abschnitte „Berechnung der Spuleninduktivität“ und "
               "„Berechnung der Schwingkreisfrequenz“."));

  // Edit3 and Edit7 are left out because they receive results; their descriptions carry resultHelp
  // instead.
  for (QLineEdit* input : {form.Edit1, form.Edit2, form.Edit4, form.Edit5, form.Edit6})
    input->setToolTip(inputHelp);

  // The label numbers do not follow the control numbers: Label16 belongs to ComboBox1 and Label15
  // to ComboBox2. The captions contain no "&", so a buddy gains no keyboard shortcut here, only
  // the link between caption and control. The unit labels, such as Label4 with "H", get no buddy.
  form.Label1->setBuddy(form.Edit1);
  form.Label2->setBuddy(form.Edit2);
  form.Label3->setBuddy(form.Edit3);
  form.Label16->setBuddy(form.ComboBox1);
  form.Label7->setBuddy(form.Edit4);
  form.Label8->setBuddy(form.Edit5);
  form.Label9->setBuddy(form.Edit6);
  form.Label13->setBuddy(form.Edit7);
  form.Label15->setBuddy(form.ComboBox2);
}
