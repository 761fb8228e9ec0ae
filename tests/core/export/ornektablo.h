#pragma once

#include "core/export/disaaktarimtablosu.h"

// A small table whose texts try to break out of a cell (markup, quotes,
// a formula) or get mangled (Turkish letters), with every kind of cell and a footer.
kt::DisaAktarimTablosu DusmancaTablo();
