#include "sema.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Each statement is kept as the lines it was written in; SQLite reads the line
// breaks as white space and keeps the text in the file's schema.
QString satirlar(const QStringList& s) {
    return s.join(u'\n');
}

const QString kYava = satirlar({
    QStringLiteral("CREATE TABLE if not exists Yava(Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                   "Kod NVARCHAR(12) UNIQUE,Ad NVARCHAR(25), P0 BOOLEAN, P1 BOOLEAN,  P2 BOOLEAN, "
                   "P3 BOOLEAN, P4 BOOLEAN, P5 BOOLEAN DEFAULT (0), Active  BOOLEAN DEFAULT (1), "),
    QStringLiteral("Tarih DATE DEFAULT(STRFTIME('%Y-%m-%d','NOW','localtime')), "
                   "Etiket NVARCHAR(60))"),
});

} // namespace

QString Sema::yavaTablosu() {
    return kYava;
}

QList<Sema::Tablo> Sema::tablolar() {
    return {
        {QStringLiteral("Temp"),
         satirlar({
             QStringLiteral("CREATE TABLE if not exists Temp(Id INTEGER PRIMARY KEY AUTOINCREMENT "
                            "NOT NULL, "),
             QStringLiteral("Metraj NUMERIC(8,2),Kg NUMERIC(8,2),SiraNo INTEGER,TopNo INTEGER, "
                            "Barkod VARCHAR(15),"),
             QStringLiteral("Desen NVARCHAR(30),Varyant NVARCHAR(30),Kupon INTEGER, A1 BIT)"),
         })},
        {QStringLiteral("Stok"),
         satirlar({
             QStringLiteral("CREATE TABLE if not exists Stok(Id INTEGER PRIMARY KEY AUTOINCREMENT "
                            "NOT NULL, "),
             QStringLiteral("Metraj NUMERIC(8,2),TopNo INTEGER,Musteri NVARCHAR(85),Barkod "
                            "VARCHAR(30),Islem NVARCHAR(60),MakNo INT DEFAULT (1), "),
             QStringLiteral("Data1 NVARCHAR(30),Data2 NVARCHAR(30),Data3 NVARCHAR(30),Data4 "
                            "NVARCHAR(30),Data5 NVARCHAR(30),Data6 NVARCHAR(30),"),
             QStringLiteral("Tarih DATE DEFAULT(STRFTIME('%Y-%m-%d','NOW','localtime')),Saat TIME "
                            "DEFAULT(STRFTIME('%H:%M:%S','NOW','localtime')),Kim NVARCHAR(25),Kg "
                            "NUMERIC(8,2),A1 BIT DEFAULT (0))"),
         })},
        {QStringLiteral("ListData"),
         satirlar({
             QStringLiteral("CREATE TABLE if not exists ListData(Id INTEGER PRIMARY KEY "
                            "AUTOINCREMENT NOT NULL, "),
             QStringLiteral("Ad NVARCHAR(10),B1 NVARCHAR(80))"),
         })},
        {QStringLiteral("Yava"), kYava},
        {QStringLiteral("Sevk"),
         satirlar({
             QStringLiteral("CREATE TABLE if not exists Sevk(Id INTEGER PRIMARY KEY AUTOINCREMENT "
                            "NOT NULL, "),
             QStringLiteral("Firma NVARCHAR(90), SevkNo INTEGER,TopSayi INTEGER,Kupon "
                            "INTEGER,Metraj NUMERIC(8,2),Kg NUMERIC(8,2),"),
             QStringLiteral("Tarih DATE DEFAULT(STRFTIME('%Y-%m-%d','NOW','localtime')),Saat TIME "
                            "DEFAULT(STRFTIME('%H:%M:%S','NOW','localtime')),Kim NVARCHAR(25))"),
         })},
        {QStringLiteral("DetaySevk"),
         satirlar({
             QStringLiteral(
                 "CREATE TABLE if not exists DetaySevk(Id INTEGER PRIMARY KEY "
                 "AUTOINCREMENT NOT NULL, No INTEGER NOT NULL, SevkNo INTEGER NOT NULL , "),
             QStringLiteral("Metraj NUMERIC(8, 2),[Kg] NUMERIC(8, 2),[Kupon] NUMERIC(8, 2), "
                            "[Barkod] NVARCHAR(15),[Data1] NVARCHAR(30), [Data2] NVARCHAR(30), "),
             QStringLiteral("Tarih DATE DEFAULT (STRFTIME ('%Y-%m-%d', 'NOW', 'localtime')), "),
             QStringLiteral("Saat TIME DEFAULT (STRFTIME ('%H:%M:%S', 'NOW', 'localtime')))"),
         })},
        {QStringLiteral("Musteri"),
         satirlar({
             QStringLiteral("CREATE TABLE if not exists Musteri(Id INTEGER PRIMARY KEY "
                            "AUTOINCREMENT NOT NULL, "),
             QStringLiteral(
                 "Ad NVARCHAR(90), Adres NVARCHAR(125), Vd NVARCHAR(30), BirimFiyat "
                 "NUMERIC(8, 2) DEFAULT 0, Tel NVARCHAR(15), Yet NVARCHAR(25),Active BIT "
                 "DEFAULT (1))"),
         })},
        {QStringLiteral("MCari"),
         satirlar({
             QStringLiteral("CREATE TABLE if not exists MCari(Id INTEGER PRIMARY KEY AUTOINCREMENT "
                            "NOT NULL,SevkNo INTEGER,FirmaAd NVARCHAR(50),Kupon INTEGER,TopSayi "
                            "INTEGER,BirimFiyat NUMERIC(8,2) DEFAULT (0),Tutar NUMERIC(8,2),ATutar "
                            "NUMERIC(8,2),"),
             QStringLiteral("GC BOOLEAN DEFAULT (0),Kulanici NVARCHAR(50),Aciklama NVARCHAR(50), "
                            "Tarih NVARCHAR(12) DEFAULT (STRFTIME('%d.%m.%Y', "
                            "'NOW','localtime')),Saat NVARCHAR(12) DEFAULT (STRFTIME('%H:%M:%S', "
                            "'NOW','localtime')), "),
             QStringLiteral("Tarih_saat NVARCHAR(25) DEFAULT (STRFTIME('%d.%m.%Y   %H:%M:%S', "
                            "'NOW','localtime')) )"),
         })},
        {QStringLiteral("Desen"),
         QStringLiteral("CREATE TABLE if not exists Desen(Id INTEGER PRIMARY KEY AUTOINCREMENT NOT "
                        "NULL,MusteriAd NVARCHAR(90),Kod NVARCHAR(20),DesenAd NVARCHAR(30),Varyant "
                        "NVARCHAR(30))")},
    };
}

QList<Sema::Tablo> Sema::ekTablolar() {
    return {
        // The production log: one row per roll a station recorded, kept when
        // the roll leaves Stok. Silindi: removed at the station ("Sil"); Elle:
        // the metres were typed by hand.
        {QStringLiteral("Uretim"),
         satirlar({
             QStringLiteral("CREATE TABLE if not exists Uretim(Id INTEGER PRIMARY KEY "
                            "AUTOINCREMENT NOT NULL, "),
             QStringLiteral(
                 "Barkod VARCHAR(30),TopNo INTEGER,MakNo INT DEFAULT (1),Metraj "
                 "NUMERIC(8,2),Kg NUMERIC(8,2),Musteri NVARCHAR(85),Islem NVARCHAR(60),"),
             QStringLiteral("Data1 NVARCHAR(30),Data2 NVARCHAR(30),Data3 NVARCHAR(30),Data4 "
                            "NVARCHAR(30),Data5 NVARCHAR(30),Data6 NVARCHAR(30),"),
             QStringLiteral("Tarih DATE,Saat TIME,Kim NVARCHAR(25),Elle BIT DEFAULT (0),Silindi "
                            "BIT DEFAULT (0))"),
         })},
    };
}

QString Sema::Indeks::komut() const {
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
        .arg(ad, tablo, sutunlar.join(u','));
}

QList<Sema::Indeks> Sema::indeksler() {
    QList<Indeks> liste{
        // The shipment screen's look-up of every scanned roll.
        {QStringLiteral("ix_Stok_Barkod"), QStringLiteral("Stok"), {QStringLiteral("Barkod")}},
        // Next roll number in unique barcode mode: Max(TopNo) reads one entry.
        {QStringLiteral("ix_Stok_TopNo"), QStringLiteral("Stok"), {QStringLiteral("TopNo")}},
    };
    // Next roll number in bound barcode mode: any label field may be the bound one.
    for (int i = 1; i <= 6; ++i) {
        const QString alan = QStringLiteral("Data%1").arg(i);
        liste.append({QStringLiteral("ix_Stok_%1_TopNo").arg(alan),
                      QStringLiteral("Stok"),
                      {alan, QStringLiteral("TopNo")}});
    }
    liste.append({
        // Today's roll list, refreshed after every roll when [Sistem] DataGuncel is on.
        {QStringLiteral("ix_Stok_Tarih_MakNo"),
         QStringLiteral("Stok"),
         {QStringLiteral("Tarih"), QStringLiteral("MakNo")}},
        // Next shipment number, and a shipment's header and lines in the reports.
        {QStringLiteral("ix_Sevk_SevkNo"), QStringLiteral("Sevk"), {QStringLiteral("SevkNo")}},
        // The shipment list of a day or a date range.
        {QStringLiteral("ix_Sevk_Tarih"), QStringLiteral("Sevk"), {QStringLiteral("Tarih")}},
        {QStringLiteral("ix_DetaySevk_SevkNo"),
         QStringLiteral("DetaySevk"),
         {QStringLiteral("SevkNo")}},
        // A shipped roll looked up, or removed from its shipment, by its barcode.
        {QStringLiteral("ix_DetaySevk_Barkod"),
         QStringLiteral("DetaySevk"),
         {QStringLiteral("Barkod")}},
        // A customer's ledger and balance.
        {QStringLiteral("ix_MCari_FirmaAd"), QStringLiteral("MCari"), {QStringLiteral("FirmaAd")}},
        // A roll's log row, marked at a delete and read back at a return.
        {QStringLiteral("ix_Uretim_Barkod"), QStringLiteral("Uretim"), {QStringLiteral("Barkod")}},
        // The production report of a period reads this index alone.
        {QStringLiteral("ix_Uretim_Tarih"),
         QStringLiteral("Uretim"),
         {QStringLiteral("Tarih"), QStringLiteral("Silindi"), QStringLiteral("Saat"),
          QStringLiteral("MakNo"), QStringLiteral("Musteri"), QStringLiteral("Data1"),
          QStringLiteral("Metraj"), QStringLiteral("Kg")}},
    });
    return liste;
}

QMap<QString, QStringList> Sema::sutunlar() {
    static QAtomicInteger<int> sayac;
    const QString baglanti = QStringLiteral("kt_sema_%1").arg(sayac.fetchAndAddRelaxed(1));
    QMap<QString, QStringList> sonuc;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), baglanti);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            QSqlQuery q(db);
            const QList<Tablo> t = tablolar() + ekTablolar();
            for (const Tablo& tablo : t) {
                if (!q.exec(tablo.komut))
                    continue;
                QSqlQuery s(db);
                s.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
                s.addBindValue(tablo.ad);
                s.exec();
                QStringList& l = sonuc[tablo.ad];
                while (s.next())
                    l << s.value(0).toString();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(baglanti);
    return sonuc;
}
