#pragma once

#include "disaaktarimtablosu.h"

#include <QList>

namespace kt {

class IzgaraGruplari;

// A list grid as currently shown, for the exporters: the given visible
// columns with their captions, every row that passes the filter in the shown
// order with each group's row before its rows, and the footer summaries.
// Cells whose raw value is a number are written as numbers, others as shown.
DisaAktarimTablosu IzgaraTablosu(const IzgaraGruplari& gruplar, const QList<int>& sutunlar);

} // namespace kt
