#include "stoksorgusu.h"

#include "core/db/sqlitedeyimi.h"
#include "core/db/sqlitetutamagi.h"
#include "core/db/veritabani.h"

#include <QSqlQuery>

namespace {

// Column positions of the statement below (named apart: Islem is also the
// transaction class).
namespace StokSutunu {
enum { Id, Barkod, TopNo, AMetraj, Metraj, AKg, Kg, Musteri, Islem, Tarih, Data1, Saat = 16 };
} // namespace StokSutunu

// The statement's text column of each of the row's texts, in their order.
constexpr std::array<int, StokSatiri::MetinSayisi> MetinSutunlari{
    StokSutunu::Barkod,    StokSutunu::TopNo,     StokSutunu::AMetraj,   StokSutunu::AKg,
    StokSutunu::Musteri,   StokSutunu::Islem,     StokSutunu::Tarih,     StokSutunu::Data1,
    StokSutunu::Data1 + 1, StokSutunu::Data1 + 2, StokSutunu::Data1 + 3, StokSutunu::Data1 + 4,
    StokSutunu::Data1 + 5, StokSutunu::Saat,      StokSutunu::Saat + 1};

// The same columns for the library's own read, which formats the two texts
// itself (SqliteDeyimi::ikiOndalik): formatting every row took a third of
// the statement's time.
QString KutuphaneSorgusu() {
    return QStringLiteral(
        "select Id,Barkod,TopNo,Metraj as AMetraj,Metraj,Kg as AKg,Kg,Musteri,Islem,Tarih,Data1,"
        "Data2,Data3,Data4,Data5,Data6,Saat,MakNo From Stok");
}

} // namespace

Deyim StokSorgusu::deyim(const QString& sonu) {
    return Deyim{
        .sqlite =
            QStringLiteral("select Id,Barkod,TopNo,printf('%.2f',Metraj) as AMetraj,Metraj,"
                           "printf('%.2f',Kg) as AKg,Kg,Musteri,Islem,Tarih,Data1,Data2,Data3,"
                           "Data4,Data5,Data6,Saat,MakNo From Stok") +
            sonu,
        .sqlServer = QStringLiteral("select Id,Barkod,Topno,FORMAT(Metraj, 'N') as AMetraj,Metraj,"
                                    "FORMAT(Kg, 'N') as AKg,Kg,Musteri,Islem,Tarih,Data1,Data2,"
                                    "Data3,Data4,Data5,Data6,Saat,MakNo From Stok") +
                     sonu,
        .postgreSql = QStringLiteral(
                          "select Id,Barkod,TopNo,to_char(coalesce(Metraj,0),'FM999999999990.00') "
                          "as AMetraj,Metraj,to_char(coalesce(Kg,0),'FM999999999990.00') as AKg,Kg,"
                          "Musteri,Islem,Tarih,Data1,Data2,Data3,Data4,Data5,Data6,"
                          "Saat,MakNo From Stok") +
                      sonu,
    };
}

StokSatiri StokSorgusu::oku(const QSqlQuery& s) {
    StokSatiri r;
    r.id = s.value(StokSutunu::Id).toLongLong();
    r.metraj = s.value(StokSutunu::Metraj).toDouble();
    r.kg = s.value(StokSutunu::Kg).toDouble();
    std::array<QByteArray, StokSatiri::MetinSayisi> utf8;
    StokSatiri::Metinler metinler;
    for (size_t i = 0; i < utf8.size(); ++i) {
        utf8[i] = s.value(MetinSutunlari[i]).toString().toUtf8();
        metinler[i] = utf8[i];
    }
    r.setMetinler(metinler);
    return r;
}

StokSatiri StokSorgusu::oku(SqliteDeyimi& s) {
    StokSatiri r;
    r.id = s.tamsayi(StokSutunu::Id);
    r.metraj = s.ondalik(StokSutunu::Metraj);
    r.kg = s.ondalik(StokSutunu::Kg);
    StokSatiri::Metinler metinler;
    for (size_t i = 0; i < metinler.size(); ++i) {
        const int sutun = MetinSutunlari[i];
        metinler[i] = sutun == StokSutunu::AMetraj || sutun == StokSutunu::AKg ? s.ikiOndalik(sutun)
                                                                               : s.metin(sutun);
    }
    r.setMetinler(metinler);
    return r;
}

QList<StokSatiri> StokSorgusu::hepsi(const Veritabani& vt, const QString& sira) {
    QList<StokSatiri> satirlar;
    QSqlQuery sayi = vt.calistir(QStringLiteral("select count(*) From Stok"));
    if (sayi.next())
        satirlar.reserve(sayi.value(0).toLongLong());
    const QString sonu = QStringLiteral(" order by ") + sira;
    if (sqlite3* db = SqliteTutamagi(vt)) {
        SqliteDeyimi s(db, KutuphaneSorgusu() + sonu);
        while (s.sonraki())
            satirlar.append(oku(s));
        return satirlar;
    }
    QSqlQuery s = vt.calistir(deyim(sonu));
    while (s.next())
        satirlar.append(oku(s));
    return satirlar;
}
