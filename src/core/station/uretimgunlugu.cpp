#include "uretimgunlugu.h"

#include "core/db/sayimetni.h"
#include "core/db/veritabani.h"

#include <QSqlQuery>

void UretimGunlugu::yaz(const StokKaydi& k, bool elle) const {
    // The values Stok got, trimmed as the server trims them, so the log of
    // both modes holds the same.
    const QDateTime zaman =
        k.tarih.isValid() ? QDateTime(k.tarih, k.saat) : QDateTime::currentDateTime();
    QVariantList d;
    d << k.barkod.trimmed() << k.topNo << k.makinaNo << SayiMetni(vt_, k.metre)
      << SayiMetni(vt_, k.kg.trimmed()) << k.musteri.trimmed() << k.desenKod.trimmed();
    for (const QString& a : k.alanlar)
        d << a.trimmed();
    d << zaman.date().toString(Qt::ISODate) << zaman.time().toString(QStringLiteral("HH:mm:ss"))
      << k.kim << (elle ? 1 : 0);
    vt_.calistir(QStringLiteral("Insert into Uretim(Barkod,TopNo,MakNo,Metraj,Kg,Musteri,Islem,"
                                "Data1,Data2,Data3,Data4,Data5,Data6,Tarih,Saat,Kim,Elle) "
                                "Values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                 d);
}

void UretimGunlugu::silindi(qint64 stokId) const {
    QSqlQuery q = vt_.calistir(QStringLiteral("select Barkod From Stok where Id=?"), {stokId});
    if (!q.next())
        return;
    vt_.calistir(QStringLiteral("UPDATE Uretim SET Silindi=1 WHERE Silindi=0 AND Barkod=?"),
                 {q.value(0).toString().trimmed()});
}

std::optional<StokKaydi> UretimGunlugu::bul(const QString& barkod) const {
    QSqlQuery q = vt_.calistir(QStringLiteral("select ") + IstasyonDeposu::KayitSutunlari +
                                   QStringLiteral(" From Uretim where Barkod=? AND Silindi=0 "
                                                  "ORDER BY Id desc"),
                               {barkod.trimmed()});
    if (!q.next())
        return std::nullopt;
    return IstasyonDeposu::kayitOku(q);
}
