#pragma once

#include <QString>

class QWidget;

namespace kt {

// Shows the help page for a context number (kt::Yardim) from <program
// folder>/Help in the help window ("<n>.html", else "index.html"); without help
// pages nothing happens. The pages come with the program and are copied into
// the program folder at start (DagitimDosyalari).
void YardimAc(int baglamNo, QWidget* ustPencere = nullptr);
bool YardimVar();

} // namespace kt
