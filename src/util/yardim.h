#pragma once

class QWidget;

namespace kt {

// Shows the help page for a context number from <program folder>/Help in the
// help window; without help pages nothing happens.
void YardimAc(int baglamNo, QWidget* ustPencere = nullptr);
bool YardimVar();

} // namespace kt
