#include "stokdeposu.h"

#include "core/db/veritabani.h"
#include "stoksorgusu.h"

StokListesi StokDeposu::liste() const {
    StokListesi l{StokSorgusu::hepsi(vt_, QStringLiteral("Id desc")), {}};
    l.toplam.sayi = l.satirlar.size();
    for (const StokSatiri& r : std::as_const(l.satirlar))
        l.toplam.metraj += r.metraj;
    return l;
}

bool StokDeposu::sil(qint64 id) {
    QSqlQuery s = vt_.calistir(Deyim{.sqlite = QStringLiteral("DELETE FROM Stok where Id=?"),
                                     .sqlServer = QStringLiteral("DELETE  Stok where Id=?"),
                                     .postgreSql = QStringLiteral("DELETE FROM Stok where Id=?")},
                               {id});
    return s.numRowsAffected() > 0;
}
