#include "core/export/xlsyazici.h"
#include "ornektablo.h"
#include "pythonokuyucu.h"
#include "qtyazdir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kt::DisaAktarimTablosu;
using kt::XlsYazici;

namespace {

// Every cell of every sheet as [kind, value, bold], kind "t" text, "n" number,
// "e" empty; xlrd's own warnings come back too, and must be none.
const char* const XlrdBetigi = R"(
import io, json, sys, xlrd
log = io.StringIO()
book = xlrd.open_workbook(sys.argv[1], formatting_info=True, logfile=log)
kinds = {xlrd.XL_CELL_TEXT: "t", xlrd.XL_CELL_NUMBER: "n",
         xlrd.XL_CELL_EMPTY: "e", xlrd.XL_CELL_BLANK: "e"}
sheets = []
for sheet in book.sheets():
    rows = []
    for r in range(sheet.nrows):
        row = []
        for cell in sheet.row(r):
            bold = cell.ctype != xlrd.XL_CELL_EMPTY and \
                book.font_list[book.xf_list[cell.xf_index].font_index].bold == 1
            row.append([kinds.get(cell.ctype, "?"), cell.value, bold])
        rows.append(row)
    sheets.append({"name": sheet.name, "rows": rows})
print(json.dumps({"warnings": log.getvalue(), "sheets": sheets}))
)";

struct Hucre {
    char tur;
    QVariant deger;
    bool kalin = false;
};
using Satir = QList<Hucre>;

Hucre metin(const QString& deger, bool kalin = false) {
    return {'t', deger, kalin};
}
Hucre sayi(double deger, bool kalin = false) {
    return {'n', deger, kalin};
}
const Hucre bos{'e', QString()};

// Empty when xlrd's cell is the expected one, else what differs.
QString fark(const QJsonArray& okunan, const Hucre& beklenen) {
    const QString turAdi = okunan[0].toString();
    const char tur = turAdi.isEmpty() ? '?' : char(turAdi.at(0).unicode());
    const bool ayni = tur == beklenen.tur && okunan[2].toBool() == beklenen.kalin &&
                      (tur == 'n' ? okunan[1].toDouble() == beklenen.deger.toDouble()
                                  : okunan[1].toString() == beklenen.deger.toString());
    if (ayni)
        return {};
    return QStringLiteral("read %1 %2 bold=%3, expected %4 %5 bold=%6")
        .arg(QChar(tur), okunan[1].toVariant().toString())
        .arg(okunan[2].toBool())
        .arg(QChar(beklenen.tur), beklenen.deger.toString())
        .arg(beklenen.kalin);
}

// Compares a sheet row by row; stops listing after a few differences.
QStringList sayfaFarklari(const QJsonArray& satirlar, const QList<Satir>& beklenen) {
    QStringList farklar;
    if (satirlar.size() != beklenen.size())
        farklar << QStringLiteral("%1 rows, expected %2").arg(satirlar.size()).arg(beklenen.size());
    for (qsizetype r = 0; r < std::min(satirlar.size(), beklenen.size()) && farklar.size() < 5;
         ++r) {
        const QJsonArray okunan = satirlar[r].toArray();
        for (qsizetype s = 0; s < std::max(okunan.size(), beklenen[r].size()); ++s) {
            const Hucre& b = s < beklenen[r].size() ? beklenen[r][s] : bos;
            const QString f = s < okunan.size()
                                  ? fark(okunan[s].toArray(), b)
                                  : (b.tur == 'e' ? QString() : QStringLiteral("missing"));
            if (!f.isEmpty())
                farklar << QStringLiteral("row %1 col %2: %3").arg(r).arg(s).arg(f);
        }
    }
    return farklar;
}

class XlsYaziciTest : public ::testing::Test {
protected:
    QString dosya(const QString& ad) const { return dizin_.filePath(ad); }

    // Writes the table and reads it back; a failed read fails the test.
    QJsonObject yazVeOku(const DisaAktarimTablosu& tablo, const QString& ilkSayfaAdi = {}) {
        const QString yol = dosya(QStringLiteral("tablo.xls"));
        XlsYazici yazici(ilkSayfaAdi);
        EXPECT_TRUE(yazici.yaz(tablo, yol)) << yazici.hata().toStdString();
        EXPECT_TRUE(yazici.hata().isEmpty());
        QString hata;
        const auto okunan = PythonOkuyucu::oku(XlrdBetigi, yol, QStringLiteral("xlrd"), hata);
        EXPECT_TRUE(okunan.has_value()) << hata.toStdString();
        if (!okunan)
            return {};
        EXPECT_EQ(okunan->value("warnings").toString(), QString());
        return *okunan;
    }

    QTemporaryDir dizin_;
};

TEST_F(XlsYaziciTest, HucrelerTurleriVeKalinSatirlarlaGeriOkunur) {
    const DisaAktarimTablosu tablo = DusmancaTablo();
    // Small enough to sit in the container's mini stream.
    ASSERT_LT(XlsYazici().calismaKitabi(tablo).size(), 4096);

    const QJsonObject kitap = yazVeOku(tablo, QStringLiteral("Rapor: Ocak/Şubat"));
    const QJsonArray sayfalar = kitap["sheets"].toArray();
    ASSERT_EQ(sayfalar.size(), 1);
    EXPECT_EQ(sayfalar[0]["name"].toString(), QStringLiteral("Rapor_ Ocak_Şubat"));
    const QList<Satir> beklenen = {
        {metin("Barkod", true), metin("Desen <b>", true), metin("Metraj", true),
         metin("Adet", true), metin("Not", true)},
        {metin("<script>alert(1)</script>"), metin("İıŞşĞğÜüÖöÇç"), sayi(12.5), sayi(3), bos},
        {metin("Tom & \"Jerry\" 'x' &amp;"), metin("=1+1"), sayi(-0.125), sayi(1234567890123), bos},
        {metin("iki\nsatır"), bos, sayi(1e20), sayi(-7), bos},
        {metin("Toplam :", true), bos, sayi(1234.5678, true), metin("3 Adet", true), bos},
    };
    EXPECT_EQ(sayfaFarklari(sayfalar[0]["rows"].toArray(), beklenen), QStringList());
}

// Each number keeps the look the grid shows it with, a date text becomes a
// date; a text that only resembles one stays text.
TEST_F(XlsYaziciTest, NumbersAndDatesTakeTheFormatTheGridShows) {
    DisaAktarimTablosu tablo;
    tablo.basliklar = {"Top no", "Metraj", "Kg", "Tarih", "Oran", "Not"};
    tablo.satirlar = {{qlonglong(7), 40.0, 1.25, "05.03.2024", 0.5, "31.02.2024"},
                      {-3.0, 12.5, 0.0, "29.02.2024", 2.0, "5.3.2024"}};
    tablo.gorunenSayilar = {{"7", "40.00", "1.250", "", "%50", ""},
                            {"-3", "12,50", "0,000", "", "", ""}};
    const QString yol = dosya("bicim.xls");
    XlsYazici yazici;
    ASSERT_TRUE(yazici.yaz(tablo, yol)) << yazici.hata().toStdString();
    QString hata;
    const auto okunan = PythonOkuyucu::oku(PythonOkuyucu::XlsBetigi, yol, "xlrd", hata);
    ASSERT_TRUE(okunan) << hata.toStdString();
    QList<QStringList> satirlar;
    for (const QJsonValue& satir : okunan->value("rows").toArray()) {
        QStringList hucreler;
        // xlrd gives a cell of a date format as a date: its day number.
        for (const QJsonValue& h : satir.toArray())
            hucreler << (h.isDouble() ? "tarih:" + QString::number(h.toDouble()) : h.toString());
        satirlar << hucreler;
    }
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(satirlar[1], QStringList({"#7|0", "#40|0.00", "#1.25|0.000", "tarih:45356",
                                        "#0.5|General", "31.02.2024"}));
    EXPECT_EQ(satirlar[2], QStringList({"#-3|0", "#12.5|0.00", "#0|0.000", "tarih:45351",
                                        "#2|General", "5.3.2024"}));
}

struct SayfalamaDurumu {
    qsizetype veriSatiri;
    bool altBilgi;
    QString ilkSayfaAdi;
    QList<std::pair<QString, qsizetype>> sayfalar; // name and row count
};

class XlsSayfalamaTest : public XlsYaziciTest,
                         public ::testing::WithParamInterface<SayfalamaDurumu> {};

// Each sheet repeats the captions; the rows and then the footer continue in order.
TEST_P(XlsSayfalamaTest, SatirlarSonrakiSayfadaSurer) {
    const SayfalamaDurumu& durum = GetParam();
    DisaAktarimTablosu tablo;
    tablo.basliklar = {QStringLiteral("Barkod"), QStringLiteral("Sıra")};
    for (qsizetype i = 0; i < durum.veriSatiri; ++i)
        tablo.satirlar.append({QStringLiteral("B%1").arg(i), qlonglong(i)});
    if (durum.altBilgi)
        tablo.altBilgi = {QStringLiteral("Toplam :"), qlonglong(durum.veriSatiri)};

    const QJsonArray sayfalar = yazVeOku(tablo, durum.ilkSayfaAdi)["sheets"].toArray();
    ASSERT_EQ(sayfalar.size(), durum.sayfalar.size());
    qsizetype sonraki = 0;
    for (qsizetype i = 0; i < sayfalar.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sayfalar[i]["name"].toString(), durum.sayfalar[i].first);
        QList<Satir> beklenen = {{metin("Barkod", true), metin("Sıra", true)}};
        for (qsizetype r = 1; r < durum.sayfalar[i].second; ++r, ++sonraki) {
            if (sonraki < durum.veriSatiri)
                beklenen.append({metin(QStringLiteral("B%1").arg(sonraki)), sayi(sonraki)});
            else
                beklenen.append({metin("Toplam :", true), sayi(durum.veriSatiri, true)});
        }
        EXPECT_EQ(sayfaFarklari(sayfalar[i]["rows"].toArray(), beklenen), QStringList());
    }
    EXPECT_EQ(sonraki, durum.veriSatiri + (durum.altBilgi ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Sinirlar, XlsSayfalamaTest,
    ::testing::Values(SayfalamaDurumu{65535, false, {}, {{"Sayfa1", 65536}}},
                      SayfalamaDurumu{65535, true, {}, {{"Sayfa1", 65536}, {"Sayfa2", 2}}},
                      SayfalamaDurumu{65536, false, "False", {{"False", 65536}, {"False (2)", 2}}},
                      SayfalamaDurumu{70000, true, {}, {{"Sayfa1", 65536}, {"Sayfa2", 4467}}}),
    [](const auto& bilgi) {
        return "satir" + std::to_string(bilgi.param.veriSatiri) +
               (bilgi.param.altBilgi ? "_altbilgi" : "");
    });

QList<Satir> tekSutun(const QStringList& metinler) {
    QList<Satir> satirlar;
    for (const QString& m : metinler)
        satirlar.append({metin(m)});
    return satirlar;
}

DisaAktarimTablosu tekSutunTablo(const QStringList& metinler) {
    DisaAktarimTablosu tablo;
    tablo.basliklar = {QStringLiteral("M")};
    for (const QString& m : metinler)
        tablo.satirlar.append({m});
    return tablo;
}

// The first string of the table ends a few bytes before, at, or after the end
// of the SST record, so the strings after it meet the record limit at every
// offset: headers that must not be split, UTF-16 characters on an odd byte left.
TEST_F(XlsYaziciTest, PaylasilanMetinlerKayitSinirindaDogruBolunur) {
    const QString genis = QStringLiteral("ŞüİĞ").repeated(2500);
    const QString dar = QString(20000, u'x');
    for (qsizetype dolgu = 8200; dolgu <= 8212; ++dolgu) {
        SCOPED_TRACE(dolgu);
        const QStringList metinler = {QString(dolgu, u'a'), genis, QStringLiteral("Ğ"), dar,
                                      QStringLiteral("son")};
        const QJsonArray sayfalar = yazVeOku(tekSutunTablo(metinler))["sheets"].toArray();
        ASSERT_EQ(sayfalar.size(), 1);
        QList<Satir> beklenen = {{metin("M", true)}};
        beklenen += tekSutun(metinler);
        EXPECT_EQ(sayfaFarklari(sayfalar[0]["rows"].toArray(), beklenen), QStringList());
    }
}

TEST_F(XlsYaziciTest, UzunVeCokSayidaMetinGeriOkunur) {
    QStringList metinler;
    for (int i = 0; i < 6000; ++i) {
        const QString parca =
            i % 2 ? QStringLiteral("Şğ-%1-").arg(i) : QStringLiteral("Ürün-%1-").arg(i);
        metinler << parca.repeated(1 + i % 13);
    }
    metinler << metinler[10] << metinler[11]; // repeated texts share their entry
    metinler << QString(40000, u'y');
    metinler << QString(XlsYazici::HucreMetniSiniri - 1, u'a') + QStringLiteral("😀b");

    const QJsonArray sayfalar = yazVeOku(tekSutunTablo(metinler))["sheets"].toArray();
    ASSERT_EQ(sayfalar.size(), 1);
    QStringList beklenenMetinler = metinler;
    beklenenMetinler[beklenenMetinler.size() - 2] = QString(XlsYazici::HucreMetniSiniri, u'y');
    // The cut never leaves half a surrogate pair.
    beklenenMetinler.last() = QString(XlsYazici::HucreMetniSiniri - 1, u'a');
    QList<Satir> beklenen = {{metin("M", true)}};
    beklenen += tekSutun(beklenenMetinler);
    EXPECT_EQ(sayfaFarklari(sayfalar[0]["rows"].toArray(), beklenen), QStringList());
}

TEST_F(XlsYaziciTest, FazlaSutunReddedilirVeDosyaKalmaz) {
    DisaAktarimTablosu tablo;
    for (int i = 0; i <= XlsYazici::SutunSiniri; ++i)
        tablo.basliklar << QStringLiteral("S%1").arg(i);
    XlsYazici yazici;
    const QString yol = dosya(QStringLiteral("genis.xls"));
    EXPECT_FALSE(yazici.yaz(tablo, yol));
    EXPECT_TRUE(yazici.hata().contains(QStringLiteral("256"))) << yazici.hata().toStdString();
    EXPECT_FALSE(QFile::exists(yol));
}

} // namespace
