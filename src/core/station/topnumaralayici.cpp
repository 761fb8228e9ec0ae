#include "topnumaralayici.h"

#include "core/db/veritabani.h"

TopNumaralayici::Sorgu TopNumaralayici::sorgu(const BarkodAyari& ayar,
                                              const std::array<QString, 6>& alanlar, bool kilitli) {
    Sorgu s;
    // Max of the bare column reads one index entry; Max(ifnull(TopNo,0)) had to
    // read every row for the same number ('1' when there is none).
    Deyim& d = s.deyim;
    d.sqlite = QStringLiteral(" SELECT ifnull(Max(TopNo)+1,'1') AS SayT FROM Stok");
    if (ayar.tekil) {
        d.sqlServer = QStringLiteral(" SELECT isnull(Max(TopNo)+1,'1') AS SayT FROM dbo.Stok");
    } else {
        d.sqlServer = QStringLiteral(" SELECT isnull(Max(TopNo)+1,'1') AS SayT FROM Stok");
    }
    d.postgreSql = QStringLiteral(" SELECT coalesce(Max(TopNo)+1,1) AS SayT FROM Stok");
    if (kilitli)
        d.sqlServer += QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)");
    if (const std::optional<int> alan = ayar.kullanilanAlan()) {
        const QString kosul = QStringLiteral(" where Data%1=?").arg(*alan);
        for (QString* m : {&d.sqlite, &d.sqlServer, &d.postgreSql})
            *m += kosul;
        // Trimmed as the stored value is: a padded box text would otherwise
        // find no rolls and give number 1, hence the same barcode, every time.
        s.degerler << alanlar[*alan - 1].trimmed();
    }
    return s;
}

QString TopNumaralayici::siradaki(const BarkodAyari& ayar, const std::array<QString, 6>& alanlar,
                                  bool kilitli) const {
    const Sorgu s = sorgu(ayar, alanlar, kilitli);
    QSqlQuery q = vt_.calistir(s.deyim, s.degerler);
    if (!q.next())
        throw VeritabaniHatasi("the roll number query returned no row");
    return q.value(0).toString();
}
