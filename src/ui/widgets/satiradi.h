#pragma once

#include <QString>

class QFormLayout;
class QLabel;
class QWidget;

namespace kt {

// Entry boxes are named after their row label, so that screen readers and
// automation find a box by what the operator reads beside it, not by its place.

// "Müşteri Desen Kod :" gives "Müşteri Desen Kod"; "&Tutar :" gives "Tutar".
QString SatirAdi(const QString& etiket);
// Names the box after its label and makes the label its buddy; call it again
// when the label's text changes.
void SatirAdiVer(QLabel* etiket, QWidget* kutu);
// Every row of the form that has a label and an entry box; a field that is
// itself a label (a shown value) keeps its own text as its name.
void SatirAdlariniVer(QFormLayout* form);

} // namespace kt
