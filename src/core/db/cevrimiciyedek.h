#pragma once

#include <QString>

class Veritabani;

// A copy of an open SQLite database through SQLite's online backup: the copy
// is consistent even while another station or process writes, and a hot
// journal was already rolled back by opening. The copy is written beside the
// target and moved over it only when complete, so a failure leaves any
// earlier copy as it was.
class CevrimiciYedek {
public:
    // How long to wait in all for other writers to let the copy read.
    static constexpr int kBeklemeMs = 30000;

    // False with the reason when the copy could not be made.
    static bool al(const Veritabani& vt, const QString& hedef, QString* hata = nullptr);
};
