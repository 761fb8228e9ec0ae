#include "stock/stoksorgusu.h"

#include "db/veritabani.h"

#include <QSqlQuery>

QString StokSorgusu::sqlite() {
    return QStringLiteral(
        "select Id,Barkod,TopNo,printf('%.2f',Metraj) as AMetraj,Metraj,printf('%.2f',Kg) as AKg,"
        "Kg,Musteri,Islem,Tarih,Data1,Data2,Data3,Data4,Data5,Data6,Saat,MakNo From Stok");
}

QString StokSorgusu::sqlServer() {
    return QStringLiteral(
        "select Id,Barkod,Topno,FORMAT(Metraj, 'N') as AMetraj,Metraj,FORMAT(Kg, 'N') as AKg,Kg,"
        "Musteri,Islem,Tarih,Data1,Data2,Data3,Data4,Data5,Data6,Saat,MakNo From Stok");
}

StokSatiri StokSorgusu::oku(const QSqlQuery& s) {
    StokSatiri r;
    r.id = s.value(0).toLongLong();
    r.barkod = s.value(1).toString();
    r.topNo = s.value(2).toString();
    r.metrajMetni = s.value(3).toString();
    r.metraj = s.value(4).toDouble();
    r.kgMetni = s.value(5).toString();
    r.kg = s.value(6).toDouble();
    r.musteri = s.value(7).toString();
    r.islem = s.value(8).toString();
    r.tarih = s.value(9).toString();
    for (int i = 0; i < 6; ++i)
        r.data[size_t(i)] = s.value(10 + i).toString();
    r.saat = s.value(16).toString();
    r.makNo = s.value(17).toString();
    return r;
}

QList<StokSatiri> StokSorgusu::hepsi(const Veritabani& vt, const QString& sira) {
    QList<StokSatiri> satirlar;
    QSqlQuery sayi = vt.calistir(QStringLiteral("select count(*) From Stok"));
    if (sayi.next())
        satirlar.reserve(sayi.value(0).toLongLong());
    const QString sonu = QStringLiteral(" order by ") + sira;
    QSqlQuery s = vt.calistir(sqlite() + sonu, sqlServer() + sonu);
    while (s.next())
        satirlar.append(oku(s));
    return satirlar;
}
