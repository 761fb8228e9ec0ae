#pragma once

#include <QString>

class QWidget;

namespace kt {

// The yes/no question of every screen, its buttons "Evet" and "Hayır".
// "Hayır" is the default button, so an Enter pressed by habit never deletes or
// discards anything. Carriage returns in the text break lines as the older
// texts expect.
bool Sor(QWidget* ust, const QString& baslik, const QString& soru);
// The question before a delete: "Dikkat", what is deleted and "Silinsin mi ?"
// beneath it, answered with "Sil" or "Kapat" ("Kapat" the default).
bool SilinsinMi(QWidget* ust, const QString& silinen);

} // namespace kt
