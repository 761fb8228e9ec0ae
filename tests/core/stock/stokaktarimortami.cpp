#include "stokaktarimortami.h"

#include <QSqlQuery>
#include <stdexcept>

StokAktarimOrtami::StokAktarimOrtami(Veritabani::Lehce lehce) {
    TestVeritabaniAc(vt, lehce, klasor);
    if (!vt.acikMi() && !::testing::Test::IsSkipped())
        throw std::runtime_error("database could not be opened");
}

qint64 StokAktarimOrtami::topEkle(const QString& barkod, int topNo, const QString& tarih,
                                  const QString& musteri, const QString& data1) {
    QSqlQuery s = vt.calistir(
        "insert into Stok(Metraj,TopNo,Musteri,Barkod,Islem,MakNo,Data1,Data2,Data3,Data4,Data5,"
        "Data6,Tarih,Saat,Kg) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {125.4, topNo, musteri, barkod, "Boya", 3, data1, "D2", "D3", "D4", "D5", "D6", tarih,
         "08:15:00", 3.2});
    return s.lastInsertId().toLongLong();
}

qint64 StokAktarimOrtami::sayi() const {
    QSqlQuery s = vt.calistir("select count(*) from Stok");
    return s.next() ? s.value(0).toLongLong() : -1;
}

QList<QVariantMap> StokAktarimOrtami::satirlar() const {
    // Named here: PostgreSQL gives the names in lower case.
    const QStringList sutunlar{"Id",    "Metraj", "TopNo", "Musteri", "Barkod", "Islem",
                               "MakNo", "Data1",  "Data2", "Data3",   "Data4",  "Data5",
                               "Data6", "Tarih",  "Saat",  "Kim",     "Kg",     "A1"};
    QSqlQuery s = vt.calistir("select " + sutunlar.join(u',') + " from Stok order by Id");
    QList<QVariantMap> sonuc;
    while (s.next()) {
        QVariantMap m;
        for (int i = 0; i < sutunlar.size(); ++i)
            m.insert(sutunlar[i], s.value(i));
        sonuc << m;
    }
    return sonuc;
}

AktarimSatiri OrnekAktarim(const QString& barkod, const QString& topNo) {
    AktarimSatiri r;
    r.metraj = "88.50";
    r.kg = "3.20";
    r.makNo = "2";
    r.barkod = barkod;
    r.musteri = "Şen Örme";
    r.topNo = topNo;
    r.islem = "Apre";
    r.data = {"a", "b", "c", " d ", "e", "f"};
    r.tarih = "05.03.2024";
    r.saat = "10:20:30";
    return r;
}
