#pragma once

#include <QString>
#include <functional>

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

    struct Ilerleme {
        int kopyalanan = 0;    // pages written so far
        int toplam = 0;        // pages of the copy
        bool bekliyor = false; // another connection holds the database
    };

    // Puts the SQLite file kaynak in place of the content of the database
    // file hedef by the same online backup the other way round, as one write:
    // the exclusive lock is taken before the first page and held to the last,
    // so every other connection (other stations, this program's own) sees
    // the old content or the whole new one, and none writes in between.
    // Under that lock, before any page changes, the file as its last commit
    // left it is copied to onceki. ilerleme is told between steps and while
    // the lock is waited for. False with the reason leaves hedef as it was.
    static bool geriYukle(const QString& kaynak, const QString& hedef, const QString& onceki,
                          const std::function<void(const Ilerleme&)>& ilerleme,
                          QString* hata = nullptr);
};
