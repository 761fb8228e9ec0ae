// The plant day's invariants: a consistent day passes, and each kind of
// damage a crash or a race could leave is named by its invariant.

#include "core/db/veritabani.h"
#include "core/stock/stokaktarimdosyasi.h"
#include "tesis/tesisdenetimi.h"
#include "testortam.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A small consistent day: a roll in stock, a two-roll shipment with its debit
// and archive, a payment, a label for every roll.
struct OrnekGun {
    OrnekGun() {
        vt.sqliteAc(klasor.dosya("KuponTakip.db"));
        QDir(klasor.yol()).mkpath("Etiket");
        QDir(klasor.yol()).mkpath("Sevk");
        vt.calistir("Insert into Musteri(Ad,BirimFiyat,Active) Values('Akın Tekstil',10,1)");
        stogaEkle("10000000001");
        vt.calistir("Insert into Sevk(Firma,SevkNo,TopSayi,Kupon,Metraj,Kg) "
                    "Values('Akın Tekstil',2,2,3,60.00,2.00)");
        satirEkle(2, "10000000002", 1);
        satirEkle(2, "10000000003", 2);
        vt.calistir("Insert into MCari(FirmaAd,SevkNo,Kupon,BirimFiyat,Tutar,TopSayi) "
                    "Values('Akın Tekstil',2,3,10,30,2)");
        vt.calistir("Insert into MCari(FirmaAd,Tutar,ATutar,GC) Values('Akın Tekstil',0,25,1)");
        DosyaYazTest(klasor.dosya("Sevk/2.csv"), "No;Barkod\n");
        for (const char* b : {"10000000001", "10000000002", "10000000003"}) {
            etiketBas(b);
            bilinen.toplar.insert(b);
        }
    }

    void stogaEkle(const QString& barkod) const {
        vt.calistir("Insert into Stok(Metraj,TopNo,Barkod,MakNo,Kg,A1) Values(25.50,1,?,1,0,0)",
                    {barkod});
    }
    void satirEkle(int sevkNo, const QString& barkod, int kupon) const {
        vt.calistir("Insert into DetaySevk(No,SevkNo,Metraj,Kupon,Kg,Barkod) "
                    "Values(1,?,30.00,?,1.00,?)",
                    {sevkNo, kupon, barkod});
    }
    // The label as the test template prints it: the barcode on its third line.
    void etiketBas(const QString& barkod) const {
        QFile f(klasor.dosya("Etiket/istasyon1.txt"));
        if (f.open(QIODevice::Append))
            f.write(("^XA|^FD^FS|^FD" + barkod + "^FS|^FD25.50^FS|^XZ\n").toUtf8());
    }

    // The names of the broken invariants, sorted, one space apart.
    std::string ihlaller() {
        QStringList l;
        for (const Ihlal& i :
             TesisDenetimi(vt, klasor.yol()).denetle(TesisDenetimi::Kapsam::Son, bilinen))
            l << i.ad;
        l.sort();
        return l.join(u' ').toStdString();
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
    TesisDenetimi::Bilinen bilinen;
};

TEST(TesisDenetimi, AConsistentDayBreaksNothing) {
    OrnekGun g;
    EXPECT_EQ(g.ihlaller(), "");
}

TEST(TesisDenetimi, EachDamageIsNamedByItsInvariant) {
    const struct {
        const char* durum;
        std::function<void(OrnekGun&)> boz;
        const char* beklenen;
    } durumlar[] = {
        {"two rolls with one barcode", [](OrnekGun& g) { g.stogaEkle("10000000001"); },
         "barkod_tekil stok_sevk"},
        {"a shipped roll also in stock", [](OrnekGun& g) { g.stogaEkle("10000000002"); },
         "barkod_tekil stok_sevk"},
        {"a shipment's header not its lines' sum",
         [](OrnekGun& g) { g.vt.calistir("Update Sevk set Metraj=90"); }, "sevk_toplamlari"},
        {"a shipment number twice",
         [](OrnekGun& g) {
             g.vt.calistir("Insert into Sevk(Firma,SevkNo,TopSayi,Kupon,Metraj,Kg) "
                           "Values('Akın Tekstil',2,0,0,0,0)");
         },
         "sevk_no_tekil sevk_toplamlari"},
        {"a shipment without its debit",
         [](OrnekGun& g) { g.vt.calistir("Delete from MCari where SevkNo=2"); }, "bakiye cari"},
        {"an archive of a shipment never stored",
         [](OrnekGun& g) { DosyaYazTest(g.klasor.dosya("Sevk/3.csv"), "x"); }, "arsiv"},
        {"an archive left half-written",
         [](OrnekGun& g) { DosyaYazTest(g.klasor.dosya("Sevk/3.csv.yaziliyor"), "x"); },
         "yarim_dosya"},
        {"a transfer's kept file left unsettled",
         [](OrnekGun& g) {
             QDir(g.klasor.yol()).mkpath("Data");
             DosyaYazTest(g.klasor.dosya("Data/Stok_20261214_100000_1.xml.yaziliyor"), "x");
         },
         "yarim_dosya"},
        {"one barcode on two rolls' labels", [](OrnekGun& g) { g.etiketBas("10000000001"); },
         "etiket_tekil"},
        {"a label of no stored roll", [](OrnekGun& g) { g.etiketBas("10000000009"); }, "etiket"},
        {"a stored roll without label or mark", [](OrnekGun& g) { g.stogaEkle("10000000008"); },
         "etiket_isareti"},
        {"a recorded roll in no place", [](OrnekGun& g) { g.vt.calistir("Delete from Stok"); },
         "etiket stok_sevk"},
        {"a kept transfer file naming a roll still in stock",
         [](OrnekGun& g) {
             AktarimSatiri r;
             r.barkod = "10000000001";
             r.topNo = "1";
             r.metraj = "25.50";
             r.tarih = "14.12.2026";
             QDir(g.klasor.yol()).mkpath("Data");
             StokAktarimDosyasi::yaz(g.klasor.dosya("Data/Stok_20261214_100000_1.xml"), {r});
         },
         "aktarim_stokta"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        OrnekGun g;
        d.boz(g);
        EXPECT_EQ(g.ihlaller(), d.beklenen);
    }
}

} // namespace
