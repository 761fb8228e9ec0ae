// Stored label templates: deciphering with any writer's shift, failures, the
// sample templates and the kt_etiket tool.
#include "core/devices/etiketciktiayari.h"
#include "core/devices/etiketdoldurucu.h"
#include "core/devices/etiketonizleyici.h"
#include "core/devices/etiketornegi.h"
#include "core/devices/etiketsablonu.h"
#include "kaynakklasoru.h"
#include "qtyazdir.h"
#include "testortam.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

QByteArray Duz() {
    QStringEncoder kod("windows-1254");
    return kod.encode(QStringLiteral("^XA\r\n^FDMüşteri {V00}^FS\r\nİĞ\tş\r\n^XZ\r\n"));
}

const QStringList DuzSatirlar{QStringLiteral("^XA"), QStringLiteral("^FDMüşteri {V00}^FS"),
                              QStringLiteral("İĞ\tş"), QStringLiteral("^XZ")};

TEST(EtiketSablonu, LoadsFilesOfAnyShiftInMemory) {
    TestProgramKlasoru klasor;
    for (const int kaydirma : {0, 1, 13, 100, 200, 255}) {
        const QString yol = klasor.dosya(QStringLiteral("a.zvos"));
        DosyaYazTest(yol, EtiketSablonu::sifrele(Duz(), kaydirma));
        const EtiketSablonu s = EtiketSablonu::metinDosyasiYukle(yol);
        ASSERT_TRUE(s.tamam()) << kaydirma;
        EXPECT_EQ(s.kaydirma(), kaydirma);
        EXPECT_EQ(s.satirlar(), DuzSatirlar) << kaydirma;
        EXPECT_TRUE(s.hataMetni().isEmpty());
        // A fixed shift loads the same file; a wrong fixed one refuses it.
        EXPECT_EQ(EtiketSablonu::metinDosyasiYukle(yol, kaydirma).satirlar(), DuzSatirlar);
        EXPECT_EQ(EtiketSablonu::metinDosyasiYukle(yol, (kaydirma + 1) % 256).durum(),
                  EtiketSablonu::Durum::BicimYanlis);
    }
    // Deciphered in memory: nothing is written beside the template.
    EXPECT_EQ(QDir(klasor.yol()).entryList(QDir::Files), QStringList{QStringLiteral("a.zvos")});
}

TEST(EtiketSablonu, PrefersTheShiftThatGivesPlainText) {
    // "zU//|" one below "{V00}": deciphering one shift too low also shows "{V00}".
    const QByteArray duz("^XA\r\n^FDzU//|^FS\r\n^FD{V00}^FS\r\n^XZ\r\n");
    for (const int kaydirma : {13, 14, 40, 0}) {
        const auto bulunan = EtiketSablonu::kaydirmaBul(EtiketSablonu::sifrele(duz, kaydirma));
        ASSERT_TRUE(bulunan.has_value());
        EXPECT_EQ(*bulunan, kaydirma);
    }
}

TEST(EtiketSablonu, Failures) {
    TestProgramKlasoru klasor;
    const EtiketSablonu yok = EtiketSablonu::metinDosyasiYukle(klasor.dosya("yok.zvos"));
    EXPECT_EQ(yok.durum(), EtiketSablonu::Durum::DosyaYok);
    EXPECT_EQ(yok.hataBasligi(), "HATA");
    EXPECT_EQ(yok.hataMetni(), "Dosya YOK");

    const struct {
        const char* ad;
        QByteArray icerik;
    } bozuklar[] = {
        {"no heading placeholder", EtiketSablonu::sifrele("^XA\r\n^FD{V01}^FS\r\n^XZ\r\n", 13)},
        {"empty file", QByteArray()},
        {"placeholder cut short", EtiketSablonu::sifrele("^XA\r\n{V00", 13)},
    };
    for (const auto& b : bozuklar) {
        const QString yol = klasor.dosya("b.evos");
        DosyaYazTest(yol, b.icerik);
        const EtiketSablonu s = EtiketSablonu::metinDosyasiYukle(yol);
        EXPECT_EQ(s.durum(), EtiketSablonu::Durum::BicimYanlis) << b.ad;
        EXPECT_TRUE(s.satirlar().isEmpty()) << b.ad;
        EXPECT_EQ(s.hataMetni(), QStringLiteral("ETIKET FORMATI YANLIŞ")) << b.ad;
        // The station then fills nothing and refuses the label.
        EXPECT_FALSE(EtiketDeiskenMi(s.satirlar(), EtiketGirdisi()).baslikVar);
    }
}

TEST(EtiketSablonu, LineBreaks) {
    EXPECT_EQ(EtiketSablonu::satirlaraBol("a\r\nb\nc\rd\r\n"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(EtiketSablonu::satirlaraBol("a\r\n\r\nb"), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(EtiketSablonu::satirlaraBol("").isEmpty());
}

// The committed stored templates are the enciphered form of their plain sources.
TEST(OrnekEtiketler, LoadAndFill) {
    const QDir kaynak(QStringLiteral(KT_KAYNAK_KLASORU "/resources/labels"));
    const struct {
        const char* sakli;
        const char* duz;
        EtiketDili dil;
        const char* kgSatiri;
    } ornekler[] = {
        {"test.zvos", "test.zpl.txt", EtiketDili::ZPL, "^FO520,315^A0N,34,34^FD21.50 kg^FS"},
        {"test.evos", "test.epl.txt", EtiketDili::EPL, "A520,315,0,4,1,1,N,\"21.50\""},
        {"test.pvos", "test.ppl.txt", EtiketDili::PPL, "A520,315,0,4,1,1,N,\"21.50\""},
    };
    for (const auto& o : ornekler) {
        const EtiketSablonu s = EtiketSablonu::metinDosyasiYukle(kaynak.filePath(o.sakli));
        ASSERT_TRUE(s.tamam()) << o.sakli;
        EXPECT_EQ(s.kaydirma(), EtiketSablonu::VarsayilanKaydirma);
        EXPECT_EQ(s.satirlar(), EtiketSablonu::satirlaraBol(DosyaIcerigi(kaynak.filePath(o.duz))))
            << o.sakli << " differs from its plain source; encipher it again with kt_etiket";

        EtiketGirdisi g;
        g.dil = o.dil;
        g.musteri = QStringLiteral("Demir tekstil");
        g.dizler = {QStringLiteral("Müşteri "), QStringLiteral("Top No"),
                    QStringLiteral("Parti No")};
        g.adlar[0] = QStringLiteral("Parti No");
        g.alanlar[0] = QStringLiteral("4711");
        g.topNo = 35;
        g.barkod = QStringLiteral("471100000035");
        g.metre = QStringLiteral("12.30");
        g.kg = QStringLiteral("21.50");
        g.kgYaz = true;
        g.ciktiSayisi = 2;
        g.zaman = QDateTime(QDate(2024, 3, 28), QTime(17, 6, 32));
        const EtiketSonucu dolu = EtiketDeiskenMi(s.satirlar(), g);
        ASSERT_TRUE(dolu.baslikVar) << o.sakli;
        const QString metin = dolu.satirlar.join(QLatin1Char('\n'));
        for (const char* parca :
             {"DEMİR TEKSTİL", "Müşteri : Demir tekstil", "Top No: 35", "Parti No: 4711",
              "471100000035", "12.30", "AGIRLIK", "28.03.2024 17:06:32", o.kgSatiri})
            EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << o.sakli << ": " << parca;
        EXPECT_FALSE(metin.contains(QLatin1Char('{'))) << o.sakli;
        EXPECT_FALSE(metin.contains(QLatin1String("^FX"))) << o.sakli;
        EXPECT_TRUE(dolu.satirlar.contains(o.dil == EtiketDili::ZPL ? "^PQ2" : "P2"));

        g.kgYaz = false;
        const EtiketSonucu kgsiz = EtiketDeiskenMi(s.satirlar(), g);
        EXPECT_EQ(kgsiz.satirlar.size(), dolu.satirlar.size());
        const QString kgsizMetin = kgsiz.satirlar.join(QLatin1Char('\n'));
        EXPECT_FALSE(kgsizMetin.contains(QLatin1String("AGIRLIK")) ||
                     kgsizMetin.contains(QLatin1String("21.50")))
            << o.sakli;
    }
}

class EtiketAraci : public ::testing::Test {
protected:
    void SetUp() override {
        const QString klasor = DerlenmisProgramKlasoru();
        if (klasor.isEmpty())
            GTEST_SKIP() << kProgramKlasoruYok;
        arac = QDir(klasor).filePath(QStringLiteral("kt_etiket"));
        if (!QFileInfo(arac).isExecutable())
            GTEST_SKIP() << "kt_etiket is not built";
    }

    int calistir(const QStringList& argumanlar) {
        QProcess p;
        p.start(arac, argumanlar);
        if (!p.waitForFinished(30000))
            return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    TestProgramKlasoru klasor;
    QString arac;
};

TEST_F(EtiketAraci, RoundTrip) {
    const QString duz = klasor.dosya("etiket.txt");
    const QString sakli = klasor.dosya("etiket.zvos");
    const QString geri = klasor.dosya("geri.txt");
    DosyaYazTest(duz, Duz());

    ASSERT_EQ(calistir({"sifrele", duz, sakli}), 0);
    EXPECT_EQ(DosyaIcerigi(sakli), EtiketSablonu::sifrele(Duz(), 13));
    EXPECT_EQ(EtiketSablonu::metinDosyasiYukle(sakli).satirlar(), DuzSatirlar);
    ASSERT_EQ(calistir({"coz", sakli, geri}), 0);
    EXPECT_EQ(DosyaIcerigi(geri), Duz());

    ASSERT_EQ(calistir({"sifrele", duz, sakli, "200"}), 0);
    EXPECT_EQ(DosyaIcerigi(sakli), EtiketSablonu::sifrele(Duz(), 200));
    ASSERT_EQ(calistir({"coz", sakli, geri}), 0);
    EXPECT_EQ(DosyaIcerigi(geri), Duz());
}

TEST_F(EtiketAraci, LinuxLineBreaksBecomeCrLf) {
    const QString duz = klasor.dosya("lf.txt");
    const QString sakli = klasor.dosya("lf.evos");
    DosyaYazTest(duz, "N\n\"{V00}\"\r\nP1\n");
    ASSERT_EQ(calistir({"sifrele", duz, sakli}), 0);
    EXPECT_EQ(EtiketSablonu::desifrele(DosyaIcerigi(sakli), 13), "N\r\n\"{V00}\"\r\nP1\r\n");
}

TEST_F(EtiketAraci, Refusals) {
    const QString duz = klasor.dosya("basliksiz.txt");
    const QString cikti = klasor.dosya("cikti");
    DosyaYazTest(duz, "^XA\r\n^XZ\r\n");
    EXPECT_EQ(calistir({"sifrele", duz, cikti}), 1);
    EXPECT_EQ(calistir({"coz", duz, cikti}), 1);
    EXPECT_FALSE(QFileInfo::exists(cikti));
    EXPECT_EQ(calistir({"sifrele", klasor.dosya("yok.txt"), cikti}), 1);
    // Wrong usage exits 2, as the manual says.
    EXPECT_EQ(calistir({"sifrele", duz, cikti, "256"}), 2);
    EXPECT_EQ(calistir({"karistir", duz, cikti}), 2);
    EXPECT_FALSE(QFileInfo::exists(cikti));
}

// The preview command draws the filled template into a picture; the sample
// values and --veri are filled as the program fills a label.
TEST_F(EtiketAraci, Onizle) {
    const QString sablon = QStringLiteral(KT_KAYNAK_KLASORU "/resources/labels/test.evos");
    const QString resim = klasor.dosya("onizleme.png");
    const QStringList sabitZaman{"--veri", "T1=28.03.2024 17:06:32"};
    ASSERT_EQ(
        calistir(QStringList{"onizle", sablon, resim, "300", "--veri", "V13=ABC-42"} + sabitZaman),
        0);
    QImage cizilen(resim);
    ASSERT_FALSE(cizilen.isNull());

    const EtiketSablonu s = EtiketSablonu::metinDosyasiYukle(sablon);
    const EtiketGirdisi g =
        EtiketOrnegi::girdi(EtiketCiktiAyari{}, EtiketDili::EPL, QDateTime::currentDateTime());
    EtiketOnizlemeAyari ayar;
    ayar.dil = EtiketDili::EPL;
    ayar.dpi = 300;
    const auto beklenen = [&](const QString& barkod) {
        const QMap<QString, QString> degerler{{"V13", barkod}, {"T1", "28.03.2024 17:06:32"}};
        return EtiketOnizleyici::ciz(EtiketOrnegi::doldur(s.satirlar(), g, degerler), ayar).resim;
    };
    EXPECT_EQ(cizilen.convertToFormat(QImage::Format_RGB32), beklenen("ABC-42"));
    EXPECT_NE(cizilen.convertToFormat(QImage::Format_RGB32), beklenen(EtiketOrnegi::Barkod));

    EXPECT_EQ(calistir({"onizle", klasor.dosya("yok.zvos"), resim}), 1);
    for (const QStringList& yanlis :
         {QStringList{"onizle", sablon, resim, "250"},
          QStringList{"onizle", sablon, resim, "--veri", "V13"},
          QStringList{"onizle", sablon, resim, "--veri"}, QStringList{"onizle", sablon}})
        EXPECT_EQ(calistir(yanlis), 2) << yanlis.join(QLatin1Char(' ')).toStdString();
}

// Control bytes of a template never reach the terminal raw: a warning shows them as \xNN.
TEST_F(EtiketAraci, OnizleUyarisindaKontrolBaytiYok) {
    const QString sablon = klasor.dosya("kontrol.txt");
    DosyaYazTest(sablon, QByteArray("^XA{V00}^FO10,10^X\x1b[2J\x07^FS^XZ\r\n"));
    QProcess p;
    p.start(arac, {"onizle", sablon, klasor.dosya("k.png")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    const QByteArray hata = p.readAllStandardError();
    EXPECT_TRUE(hata.contains("\\x1b")) << hata.toStdString();
    for (const char c : hata)
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c != 0x7f) || (c & 0x80)) << int(c);
}

} // namespace
