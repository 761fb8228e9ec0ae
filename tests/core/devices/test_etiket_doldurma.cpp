// Filling label templates: placeholders, colon flags, weight markers, comment
// lines, the heading flag and the neutralising of operator-typed values.
#include "core/devices/etiketdoldurucu.h"
#include "qtyazdir.h"

#include <QStringEncoder>
#include <functional>
#include <gtest/gtest.h>

namespace {

EtiketGirdisi Girdi() {
    EtiketGirdisi g;
    g.metre = QStringLiteral("12.30");
    g.barkod = QStringLiteral("10328170632");
    g.topNo = 35;
    g.zaman = QDateTime(QDate(2024, 3, 28), QTime(17, 6, 32));
    g.musteri = QStringLiteral("Demir tekstil");
    g.desenKod = QStringLiteral("D-100");
    g.alanlar = {QStringLiteral("4711"),
                 QStringLiteral("Mavi"),
                 QStringLiteral("A1"),
                 QString(),
                 QString(),
                 QString()};
    g.kg = QStringLiteral(" 21.50 ");
    g.kgYaz = true;
    g.adlar = {QStringLiteral("Parti No"), QStringLiteral("Renk"),   QStringLiteral("Kalite"),
               QStringLiteral("Twst_4"),   QStringLiteral("Twst_5"), QStringLiteral("Twst_6")};
    g.dizler[0] = QStringLiteral("Parti No");
    g.baslik = QStringLiteral("VOSKAR");
    g.ciktiSayisi = 1;
    return g;
}

struct Durum {
    const char* ad;
    std::function<void(EtiketGirdisi&)> ayarla;
    QStringList sablon;
    QStringList beklenen;
    bool baslik;
};

TEST(EtiketDeiskenMi, SatirTablosu) {
    const QString v00 = QStringLiteral("^FD{V00}^FS");
    const auto hic = [](EtiketGirdisi&) {};
    const Durum durumlar[] = {
        {"example label",
         hic,
         {QStringLiteral("^XA"), QStringLiteral("^FX sample comment"), v00,
          QStringLiteral("^FO20,40^A0N,30,30^FD{V01}{X1} {V02}^FS"), QStringLiteral("^PQ{CS}"),
          QStringLiteral("^XZ")},
         {QStringLiteral("^XA"), QStringLiteral("^FDDEMİR TEKSTİL^FS"),
          QStringLiteral("^FO20,40^A0N,30,30^FDParti No: 4711^FS"), QStringLiteral("^PQ1"),
          QStringLiteral("^XZ")},
         true},
        {"heading capitals follow Turkish rules",
         [](EtiketGirdisi& g) { g.musteri = QStringLiteral("Ayşe'nin Kumaş ığüöç 12/b"); },
         {v00},
         {QStringLiteral("^FDAYŞE'NİN KUMAŞ IĞÜÖÇ 12/B^FS")},
         true},
        {"fixed heading",
         [](EtiketGirdisi& g) { g.sabitBaslik = true; },
         {v00},
         {QStringLiteral("^FDVOSKAR^FS")},
         true},
        {"weight off empties its lines and nothing else",
         [](EtiketGirdisi& g) { g.kgYaz = false; },
         {QStringLiteral("^FD{Kg}^FS ^PQ{CS}"), QStringLiteral("^FDAGIRLIK^FS"),
          QStringLiteral("A1,1,0,4,1,1,N,\"kg\""), QStringLiteral("^FD{V14} kg^FS"),
          QStringLiteral("^FX{Kg}")},
         {QString(), QString(), QString(), QStringLiteral("^FD12.30 kg^FS"), QString()},
         false},
        {"weight on prints it trimmed",
         hic,
         {QStringLiteral("^FDAGIRLIK^FS"), QStringLiteral("^FD{Kg}\"kg\"^FS")},
         {QStringLiteral("^FDAGIRLIK^FS"), QStringLiteral("^FD21.50\"kg\"^FS")},
         false},
        {"blank caption prints its spaces and no colon",
         [](EtiketGirdisi& g) { g.dizler[1] = QStringLiteral("   "); },
         {QStringLiteral("{V03}{X2}|{V04}")},
         {QStringLiteral("   |")},
         false},
        {"one colon placeholder per line",
         [](EtiketGirdisi& g) { g.dizler[1] = QStringLiteral("Renk"); },
         {QStringLiteral("{V01}{V03}"), QStringLiteral("{X1}{X2}"), QStringLiteral("{X2}")},
         {QStringLiteral("Parti NoRenk"), QStringLiteral(":{X2}"), QStringLiteral(":")},
         false},
        {"colon without its caption placeholder",
         hic,
         {QStringLiteral("a{X1}b{X3}")},
         {QStringLiteral("ab{X3}")},
         false},
        {"only the first occurrence is replaced",
         hic,
         {QStringLiteral("{V14} {V14} {V00}{V00}")},
         {QStringLiteral("12.30 {V14} DEMİR TEKSTİL{V00}")},
         true},
        {"captions of the settings screen and the filler's words",
         [](EtiketGirdisi& g) {
             g.dizler = {QStringLiteral("Müşteri "), QStringLiteral("Müşteri Desen Kod"),
                         QStringLiteral("Müşteri"),  QStringLiteral("İşlem"),
                         QStringLiteral("Top No"),   QStringLiteral("Kalite")};
         },
         {QStringLiteral("[{V01}]={V02}"), QStringLiteral("{V03}={V04}"),
          QStringLiteral("{V05}={V06}"), QStringLiteral("{V07}={V08}"),
          QStringLiteral("{V09}={V10}"), QStringLiteral("{V11}={V12}")},
         {QStringLiteral("[Müşteri ]=Demir tekstil"), QStringLiteral("Müşteri Desen Kod=D-100"),
          QStringLiteral("Müşteri=Demir tekstil"), QStringLiteral("İşlem=D-100"),
          QStringLiteral("Top No=35"), QStringLiteral("Kalite=A1")},
         false},
        {"unknown caption has no value, values are cut to 50",
         [](EtiketGirdisi& g) {
             g.dizler[0] = QStringLiteral("Yok");
             g.dizler[1] = QStringLiteral("Renk");
             g.alanlar[1] = QString(60, QLatin1Char('x'));
         },
         {QStringLiteral("{V02}|{V04}")},
         {QStringLiteral("|") + QString(50, QLatin1Char('x'))},
         false},
        {"barcode, metre, date and copies",
         [](EtiketGirdisi& g) { g.ciktiSayisi = 3; },
         {QStringLiteral("{V13};{V14};{T1};{CS}")},
         {QStringLiteral("10328170632;12.30;28.03.2024 17:06:32;3")},
         false},
        {"spliced values are not placeholders or markers",
         [](EtiketGirdisi& g) {
             g.musteri = QStringLiteral("AGIRLIK {V14}{X1}");
             g.kgYaz = false;
         },
         {QStringLiteral("{V01}{V00} {V14}{X1}")},
         {QStringLiteral("Parti NoAGIRLIK {V14}{X1} 12.30:")},
         true},
        {"empty template", hic, {}, {}, false},
    };
    for (const Durum& d : durumlar) {
        EtiketGirdisi g = Girdi();
        d.ayarla(g);
        const EtiketSonucu s = EtiketDeiskenMi(d.sablon, g);
        EXPECT_EQ(s.satirlar, d.beklenen) << d.ad;
        EXPECT_EQ(s.baslikVar, d.baslik) << d.ad;
    }
}

TEST(EtiketDeiskenMi, TemplateLinesStayAsTheyWere) {
    const QStringList sablon{QStringLiteral("^FD{V00}^FS"), QStringLiteral("^FD{V02}^FS")};
    const QStringList kopya = sablon;
    EtiketDeiskenMi(sablon, Girdi());
    EXPECT_EQ(sablon, kopya);
}

TEST(EtiketDegeriniKoru, KuralTablosu) {
    const struct {
        EtiketDili dil;
        QString deger;
        QString beklenen;
    } durumlar[] = {
        {EtiketDili::ZPL, QStringLiteral("A^FS^XA~JR"),
         QStringLiteral("A\u02C6FS\u02C6XA\u02DCJR")},
        {EtiketDili::ZPL, QStringLiteral("5\" \\ q"), QStringLiteral("5\" \\ q")},
        {EtiketDili::EPL, QStringLiteral("5\" x\\"), QStringLiteral("5\\\" x\\\\")},
        {EtiketDili::EPL, QStringLiteral("a^b~c"), QStringLiteral("a^b~c")},
        {EtiketDili::PPL, QStringLiteral("^\""), QStringLiteral("\u02C6\\\"")},
        {EtiketDili::EPL, QStringLiteral("a\r\nP9\tb\x7f"), QStringLiteral("a  P9 b ")},
        {EtiketDili::ZPL, QStringLiteral("Şule Örme"), QStringLiteral("Şule Örme")},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(EtiketDegeriniKoru(d.deger, d.dil), d.beklenen) << d.deger.toStdString();
}

TEST(EtiketDegeriniKoru, TypedCommandsReachThePrinterAsText) {
    EtiketGirdisi g = Girdi();
    g.musteri = QStringLiteral("X^FS^XA^PQ99");
    g.alanlar[0] = QStringLiteral("1~JR");
    const EtiketSonucu z =
        EtiketDeiskenMi({QStringLiteral("^FD{V00}^FS"), QStringLiteral("^FD{V02}^FS")}, g);
    QStringEncoder kod("windows-1254");
    const QByteArray bayt = kod.encode(z.satirlar.join(QStringLiteral("\r\n")));
    EXPECT_FALSE(kod.hasError());
    EXPECT_EQ(bayt, QByteArray("^FDX\x88"
                               "FS\x88XA\x88PQ99^FS\r\n^FD1\x98JR^FS"));

    g.dil = EtiketDili::EPL;
    g.musteri = QStringLiteral("A\"\r\nP99");
    const EtiketSonucu e = EtiketDeiskenMi({QStringLiteral("A1,1,0,4,1,1,N,\"{V00}\"")}, g);
    EXPECT_EQ(e.satirlar, QStringList{QStringLiteral("A1,1,0,4,1,1,N,\"A\\\"  P99\"")});
}

} // namespace
