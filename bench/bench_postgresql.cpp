// "Yazdır" and the save of a 440-roll shipment on a PostgreSQL server, beside
// the same on an SQLite file: bench_postgresql [rows] (default 100000 rolls in
// stock). The server is the one KUPONTAKIP_PG_DIR names (a private server of
// tools/postgresql/private-server.sh), else a private one started for the run.
// A plain timed loop that prints its figures; not a test.

#include "benchortami.h"
#include "core/shipment/sevkkaydi.h"
#include "istasyonortami.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kTekrar = 30;
constexpr int kSevkSayisi = 440;

[[noreturn]] void Dur(const QString& neden) {
    std::fprintf(stderr, "%s\n", qPrintable(neden));
    std::exit(1);
}

QString Sunucu(const QString& komut, const QStringList& arg = {}) {
    QProcess p;
    p.start(QStringLiteral(KT_PG_BETIK_KLASORU "/private-server.sh"), QStringList{komut} + arg);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        Dur(QStringLiteral("private server: ") + QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Statements the driver sends as they are (DDL, scripts), on a plain connection.
void Ham(const QString& secenekler, const QString& komut) {
    const QString ad = QStringLiteral("bench_ham");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), ad);
        db.setConnectOptions(secenekler);
        QSqlQuery q(db);
        if (!db.open() || !q.exec(komut))
            Dur(db.lastError().text() + q.lastError().text());
        db.close();
    }
    QSqlDatabase::removeDatabase(ad);
}

QString Betik(const char* ad) {
    QFile f(QStringLiteral(KT_PG_BETIK_KLASORU "/") + QString::fromLatin1(ad));
    if (!f.open(QIODevice::ReadOnly))
        Dur(f.fileName() + QStringLiteral(": ") + f.errorString());
    return QStringLiteral("SET client_min_messages = warning;\n") + QString::fromUtf8(f.readAll());
}

double YazdirOrtancasi(Veritabani& vt, const QString& klasor) {
    UygulamaBaglami b;
    IstasyonBaglamiKur(b, vt, klasor);
    YakalayanYazici yazici;
    YazdirIslemi islem(b, yazici, TestSablonu, AdimliSaat());
    return Ortanca(YazdirSureleri(islem, kTekrar));
}

double SevkSuresi(Veritabani& vt, const QString& klasor, qint64 satir) {
    SevkGirdisi g;
    g.musteri = QStringLiteral("Ali Tekstil");
    g.kim = QStringLiteral("bench");
    for (int i = 0; i < kSevkSayisi; ++i) {
        SevkTopu t;
        t.nm = i + 1;
        t.mt = QStringLiteral("25.50");
        t.kg = QStringLiteral("8.50");
        t.kupon = 4;
        t.barkod = DoldurulanBarkod(1 + i * (satir / kSevkSayisi));
        g.liste.append({i + 1, t});
    }
    g.topSayisi = QString::number(kSevkSayisi);
    g.kupon = QString::number(kSevkSayisi * 4);
    g.metraj = QStringLiteral("11220.00");
    g.kg = QStringLiteral("3740.00");
    QElapsedTimer t;
    t.start();
    const SevkKayitSonucu s = SevkKaydi(vt, klasor, klasor).kaydet(g);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (s.durum != SevkKayitSonucu::Durum::Kaydedildi)
        Dur(QStringLiteral("save failed: ") + (s.hata ? QString::fromUtf8(s.hata->what()) : ""));
    return ms;
}

void Olc(const char* ad, Veritabani& vt, const QString& klasor, qint64 satir) {
    StokDoldur(vt, satir);
    vt.calistir(QStringLiteral("Insert into Musteri(Ad,BirimFiyat,Active) "
                               "Values('Ali Tekstil',12.5,1)"));
    const double yazdir = YazdirOrtancasi(vt, klasor);
    const double sevk = SevkSuresi(vt, klasor, satir);
    std::printf(
        "%-10s rows=%-8lld yazdir median=%8.3f ms (%d actions)  save of %d rolls=%9.1f ms\n", ad,
        static_cast<long long>(satir), yazdir, kTekrar, kSevkSayisi, sevk);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const qint64 satir = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100000;
    QTemporaryDir dizin;
    {
        Veritabani vt;
        if (!vt.sqliteAc(dizin.filePath(QStringLiteral("KuponTakip.db"))))
            Dur(QStringLiteral("SQLite file"));
        Olc("sqlite", vt, dizin.path(), satir);
    }

    QString soket = qEnvironmentVariable("KUPONTAKIP_PG_DIR");
    const bool kendi = soket.isEmpty();
    if (kendi)
        soket = Sunucu(QStringLiteral("start"));
    const QString ad = QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128);
    const auto secenekler = [&soket](const QString& db) {
        return QStringLiteral("host='%1' user=kupontakip dbname=%2").arg(soket, db);
    };
    Ham(secenekler(QStringLiteral("postgres")), QStringLiteral("CREATE DATABASE ") + ad);
    Ham(secenekler(ad), Betik("schema.sql") + Betik("indexes.sql"));
    {
        QTemporaryDir pgKlasoru;
        Veritabani vt;
        QString hata;
        if (!vt.postgreSqlAc(secenekler(ad), &hata))
            Dur(hata);
        Olc("postgresql", vt, pgKlasoru.path(), satir);
    }
    Ham(secenekler(QStringLiteral("postgres")),
        QStringLiteral("DROP DATABASE ") + ad + QStringLiteral(" WITH (FORCE)"));
    if (kendi)
        Sunucu(QStringLiteral("stop"), {soket});
    return 0;
}
