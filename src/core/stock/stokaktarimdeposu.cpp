#include "stokaktarimdeposu.h"

#include "aktarimsatiri.h"
#include "core/db/veritabani.h"
#include "stoksorgusu.h"

namespace {

QVariant SayiYaDaBos(const QString& metin) {
    return metin.trimmed().isEmpty() ? QVariant() : QVariant(metin.trimmed().toLongLong());
}

} // namespace

QList<StokSatiri> StokAktarimDeposu::liste() const {
    return StokSorgusu::hepsi(vt_, QStringLiteral("Id"));
}

QStringList StokAktarimDeposu::musteriler() const {
    QSqlQuery s = vt_.calistir(QStringLiteral("select Ad From Musteri where Active=1 Order by Ad"));
    QStringList adlar;
    while (s.next())
        adlar << s.value(0).toString();
    return adlar;
}

std::optional<StokSatiri> StokAktarimDeposu::satir(qint64 id) const {
    QSqlQuery s = vt_.calistir(StokSorgusu::deyim(QStringLiteral(" where Id=?")), {id});
    if (!s.next())
        return std::nullopt;
    return StokSorgusu::oku(s);
}

void StokAktarimDeposu::sil(qint64 id) {
    QSqlQuery s = vt_.calistir(QStringLiteral("DELETE FROM Stok WHERE Id=?"), {id});
    if (s.numRowsAffected() != 1)
        throw VeritabaniHatasi(
            QStringLiteral("Top stokta yok (Id %1); hiçbir top çıkarılmadı").arg(id).toStdString());
}

QSet<QString> StokAktarimDeposu::barkodlar() const {
    QSqlQuery s = vt_.calistir(QStringLiteral("select Barkod From Stok"));
    QSet<QString> sonuc;
    while (s.next())
        sonuc.insert(s.value(0).toString().trimmed());
    return sonuc;
}

void StokAktarimDeposu::ekle(const AktarimSatiri& r, const QDate& tarih) {
    const bool sunucu = !vt_.sqliteMi();
    // The server form trims all but meterage, roll number and customer.
    const auto v = [sunucu](const QString& deger) { return sunucu ? deger.trimmed() : deger; };
    const QString sutunlar = QStringLiteral(
        "(Metraj,TopNo,Musteri,Barkod,Islem,Data1,Data2,Data3,Data4,MakNo,Tarih,Saat,Kg,Kim,"
        "Data5,Data6)");
    vt_.calistir(QStringLiteral("Insert into Stok") + sutunlar +
                     QStringLiteral(" Values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                 {r.metraj.trimmed().toDouble(), r.topNo.trimmed().toLongLong(), r.musteri,
                  v(r.barkod), v(r.islem), v(r.data[0]), v(r.data[1]), v(r.data[2]),
                  r.data[3].trimmed(), SayiYaDaBos(r.makNo),
                  tarih.toString(QStringLiteral("yyyy-MM-dd")), v(r.saat), 0,
                  QStringLiteral("FASONCU"), v(r.data[4]), v(r.data[5])});
}

void StokAktarimDeposu::sikistir() {
    if (vt_.sqliteMi())
        vt_.calistir(QStringLiteral("VACUUM"));
}
