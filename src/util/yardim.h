#pragma once

#include <QString>

class QWidget;

namespace kt {

// Shows the help page for a context number from <program folder>/Help in the
// help window ("<n>.html", else "index.html"); without help pages nothing happens.
void YardimAc(int baglamNo, QWidget* ustPencere = nullptr);
bool YardimVar();
// Writes the help pages that come with the program into <program folder>/Help
// where they are missing; pages already there (perhaps edited) are kept.
bool YardimSayfalariniKur(const QString& programKlasoru);

} // namespace kt
