// Times the save of a 440-roll shipment with 100,000 rolls in stock (or the
// count given as first argument): the save as one write transaction, and beside
// it, on a copy of the same file, the same rows written one autocommit
// statement at a time with 2 ms pauses.
#include "core/db/veritabani.h"
#include "core/shipment/sevkkaydi.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

int StokSayisi = 100000;
constexpr int SevkSayisi = 440;

QString Barkod(int i) {
    return QStringLiteral("1%1").arg(i, 10, 10, QLatin1Char('0'));
}

void DosyaHazirla(const QString& yol) {
    Veritabani vt;
    vt.sqliteAc(yol);
    vt.calistir("BEGIN");
    vt.calistir("Insert into Musteri(Ad,BirimFiyat,Active) Values('Akın Tekstil',12.5,1)");
    for (int i = 0; i < StokSayisi; ++i)
        vt.calistir("Insert into Stok(Metraj,TopNo,Musteri,Barkod,Data1,Data2,Kg,A1) "
                    "Values(?,?,'Akın Tekstil',?,'Desen','Varyant','7.30','0')",
                    {QString::number(20 + i % 80) + ".50", i + 1, Barkod(i)});
    vt.calistir("COMMIT");
}

SevkGirdisi Girdi() {
    SevkGirdisi g;
    g.musteri = QStringLiteral("Akın Tekstil");
    g.kim = QStringLiteral("bench");
    for (int i = 0; i < SevkSayisi; ++i) {
        SevkTopu t;
        t.nm = i + 1;
        t.mt = QStringLiteral("50.50");
        t.kg = QStringLiteral("7.30");
        t.kupon = 4;
        t.barkod = Barkod(i * (StokSayisi / SevkSayisi));
        t.desen = QStringLiteral("Desen");
        t.varyant = QStringLiteral("Varyant");
        g.liste.append({i + 1, t});
    }
    g.topSayisi = QString::number(SevkSayisi);
    g.kupon = QString::number(SevkSayisi * 4);
    g.metraj = QStringLiteral("22220.00");
    g.kg = QStringLiteral("3212.00");
    return g;
}

qint64 YeniYol(const QString& klasor, const QString& yol, bool indeksiz) {
    Veritabani vt;
    vt.sqliteAc(yol);
    if (indeksiz)
        vt.calistir("DROP INDEX IF EXISTS IX_Stok_Barkod");
    const SevkGirdisi g = Girdi();
    QElapsedTimer t;
    t.start();
    const SevkKayitSonucu s = SevkKaydi(vt, klasor, klasor).kaydet(g);
    const qint64 ms = t.elapsed();
    if (s.durum != SevkKayitSonucu::Durum::Kaydedildi)
        std::printf("save failed\n");
    return ms;
}

// One autocommit statement per row with the 2 ms pauses between them.
qint64 EskiYol(const QString& yol, bool indeksiz) {
    Veritabani vt;
    vt.sqliteAc(yol);
    if (indeksiz)
        vt.calistir("DROP INDEX IF EXISTS IX_Stok_Barkod");
    const SevkGirdisi g = Girdi();
    const auto bekle = [] { QThread::msleep(2); };
    QElapsedTimer t;
    t.start();
    QSqlQuery q = vt.calistir("select ifnull(Max(SevkNo),1)+1 as Say From Sevk");
    q.next();
    const QString no = q.value(0).toString();
    vt.calistir("Insert into Sevk(Firma,SevkNo,TopSayi,Kupon,Metraj,Kg,Kim) Values(?,?,?,?,?,?,?)",
                {g.musteri, no, g.topSayisi, g.kupon, g.metraj, g.kg, g.kim});
    bekle();
    vt.calistir("select Barkod From DetaySevk where SevkNo=?", {no});
    vt.calistir("select ifnull(BirimFiyat,0) Vn from Musteri where Ad=?", {g.musteri});
    vt.calistir("Insert into MCari(FirmaAd,SevkNo,Kupon,BirimFiyat,Tutar,TopSayi, Aciklama,"
                "Kulanici) Values(?,?,?,?,?,?,?,?)",
                {g.musteri, no, g.kupon, "12.5", "22000", g.topSayisi, no + " - göre Borç", g.kim});
    for (const HazirTop& h : g.liste) {
        vt.calistir("Insert into DetaySevk(No,SevkNo,Metraj,Kupon,Kg,Barkod,Data1,Data2) "
                    "Values(?,?,?,?,?,?,?,?)",
                    {h.sira, no, h.top.mt, h.top.kupon, h.top.kg, h.top.barkod, h.top.desen,
                     h.top.varyant});
        bekle();
        vt.calistir("DELETE FROM Stok WHERE Barkod=?", {h.top.barkod});
        bekle();
    }
    return t.elapsed();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]).toInt() >= SevkSayisi)
        StokSayisi = QByteArray(argv[1]).toInt();
    QTemporaryDir dizin;
    const QString asil = dizin.filePath("asil.db");
    DosyaHazirla(asil);
    std::printf("save of %d rolls, %d in stock\n", SevkSayisi, StokSayisi);
    // Each run on its own copy of the same file.
    for (const bool indeksiz : {false, true}) {
        const QString yeni = dizin.filePath(indeksiz ? "yeni0.db" : "yeni1.db");
        const QString eski = dizin.filePath(indeksiz ? "eski0.db" : "eski1.db");
        QFile::copy(asil, yeni);
        QFile::copy(asil, eski);
        const qint64 yeniMs = YeniYol(dizin.path(), yeni, indeksiz);
        const qint64 eskiMs = EskiYol(eski, indeksiz);
        std::printf("%s\n", indeksiz ? "without the index on Stok(Barkod) (files made before it)"
                                     : "with the index on Stok(Barkod)");
        std::printf("  one transaction                     %7lld ms\n", qlonglong(yeniMs));
        std::printf("  autocommit per row, 2 ms pauses     %7lld ms\n", qlonglong(eskiMs));
        std::printf("  ratio old/new                       %7.1f\n",
                    double(eskiMs) / double(qMax<qint64>(1, yeniMs)));
    }
    return 0;
}
