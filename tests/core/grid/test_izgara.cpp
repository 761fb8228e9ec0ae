// The shared list grid's core: number patterns, filters, sorting, groups and
// footer summaries over a model whose shown texts differ from its raw values.
#include "core/grid/izgarafiltresi.h"
#include "core/grid/izgaragruplari.h"
#include "core/grid/kayittablomodeli.h"
#include "core/util/sayibicimi.h"

#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

TEST(SayiBicimi, PatternsOfTheGridFooters) {
    const struct {
        double sayi;
        const char* bicim;
        const char* beklenen;
    } tablo[] = {
        {0, "#0 Adet", "0 Adet"},
        {1234, "#0 Adet", "1234 Adet"},
        {12.5, "#.## Kg ", "12.5 Kg "},
        {12.345, "#.## Mt. ", "12.35 Mt. "},
        {40, "#.## Mt. ", "40 Mt. "},
        {0, "#.## Kg ", " Kg "},
        {0.5, "#.##", ".5"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-5.5, "#0.00", "-5.50"},
        {-0.001, "#0.00", "0.00"},
        {7, "Toplam : #0", "Toplam : 7"},
    };
    for (const auto& d : tablo)
        EXPECT_EQ(kt::SayiBicimle(d.sayi, QString::fromUtf8(d.bicim)),
                  QString::fromUtf8(d.beklenen))
            << d.sayi << " " << d.bicim;
}

enum Sutun { Musteri, Metraj, TopNo };

// Shown metres carry a thousands comma, so a sum of the texts would be wrong.
std::unique_ptr<QStandardItemModel> Model() {
    const struct {
        const char* musteri;
        double metraj;
        int topNo;
    } satirlar[] = {{"AYŞE TEKSTİL", 1200.5, 9},
                    {"Bora", 10, 10},
                    {"ayşe tekstil", 30.25, 100},
                    {"Bora", 2000, 2},
                    {"İpek", 5, 11}};
    auto model = std::make_unique<QStandardItemModel>(0, 3);
    model->setHorizontalHeaderLabels({"Musteri", "Metraj", "Top no"});
    for (const auto& s : satirlar) {
        QList<QStandardItem*> hucreler;
        auto* m = new QStandardItem(QString::fromUtf8(s.musteri));
        m->setData(QString::fromUtf8(s.musteri), kt::HamDegerRolu);
        auto* mt = new QStandardItem(QLocale(QLocale::English).toString(s.metraj, 'f', 2));
        mt->setData(s.metraj, kt::HamDegerRolu);
        auto* no = new QStandardItem(QString::number(s.topNo));
        no->setData(s.topNo, kt::HamDegerRolu);
        model->appendRow({m, mt, no});
    }
    return model;
}

struct Izgara {
    Izgara() {
        filtre.setSourceModel(model.get());
        gruplar.setOzetler({{Musteri, kt::OzetTanimi::Tur::Sayi, "#0 Adet"},
                            {Metraj, kt::OzetTanimi::Tur::Toplam, "#.## Mt. "}});
        gruplar.setKaynak(&filtre);
    }
    QStringList sutun(int s) const {
        QStringList degerler;
        for (int satir : gruplar.tumKaynakSatirlari())
            degerler << filtre.index(satir, s).data().toString();
        return degerler;
    }
    std::unique_ptr<QStandardItemModel> model = Model();
    kt::IzgaraFiltresi filtre;
    kt::IzgaraGruplari gruplar;
};

TEST(Izgara, FooterSumsRawValuesAndFollowsTheFilter) {
    Izgara iz;
    EXPECT_EQ(iz.gruplar.altToplamlar().value(Musteri), "5 Adet");
    EXPECT_EQ(iz.gruplar.altToplamlar().value(Metraj), "3245.75 Mt. ");

    // Text filters ignore case with Turkish letters: "ayşe" finds "AYŞE".
    iz.filtre.setMetinFiltresi(Musteri, "ayşe");
    EXPECT_EQ(iz.sutun(Musteri), (QStringList{"AYŞE TEKSTİL", "ayşe tekstil"}));
    EXPECT_EQ(iz.gruplar.altToplamlar().value(Metraj), "1230.75 Mt. ");

    iz.filtre.setMetinFiltresi(Musteri, "");
    iz.filtre.setDegerFiltresi(Musteri, QSet<QString>{"Bora"});
    EXPECT_EQ(iz.gruplar.altToplamlar().value(Musteri), "2 Adet");
    EXPECT_EQ(iz.gruplar.altToplamlar().value(Metraj), "2010 Mt. ");

    iz.filtre.setMetinFiltresi(Metraj, "nothing like it");
    EXPECT_EQ(iz.gruplar.rowCount(), 0);
    EXPECT_EQ(iz.gruplar.altToplamlar().value(Musteri), "0 Adet");
    EXPECT_EQ(iz.gruplar.altToplamlar().value(Metraj), " Mt. ");
}

TEST(Izgara, SortsByRawValuesAndListsDistinctValues) {
    Izgara iz;
    iz.filtre.sort(TopNo, Qt::AscendingOrder);
    EXPECT_EQ(iz.sutun(TopNo), (QStringList{"2", "9", "10", "11", "100"}));
    iz.filtre.sort(Metraj, Qt::DescendingOrder);
    EXPECT_EQ(iz.sutun(Metraj).first(), "2,000.00");
    EXPECT_EQ(iz.filtre.farkliDegerler(Musteri).size(), 4);
    EXPECT_TRUE(iz.filtre.farkliDegerler(Musteri).contains("Bora"));
}

TEST(Izgara, GroupsHaveTheirOwnSummariesAndHoldEveryRow) {
    Izgara iz;
    iz.gruplar.setGrupSutunlari({Musteri});
    ASSERT_EQ(iz.gruplar.rowCount(), 4);
    int veriSatirlari = 0;
    for (int g = 0; g < iz.gruplar.rowCount(); ++g) {
        const QModelIndex grup = iz.gruplar.index(g, 0);
        ASSERT_TRUE(iz.gruplar.grupSatiriMi(grup));
        veriSatirlari += iz.gruplar.rowCount(grup);
        if (grup.data().toString() == "Musteri : Bora") {
            EXPECT_EQ(iz.gruplar.rowCount(grup), 2);
            EXPECT_EQ(iz.gruplar.index(g, Metraj).data().toString(), "2010 Mt. ");
            const QModelIndex ilk = iz.gruplar.index(0, Musteri, grup);
            EXPECT_FALSE(iz.gruplar.grupSatiriMi(ilk));
            EXPECT_EQ(ilk.data().toString(), "Bora");
            EXPECT_EQ(iz.gruplar.parent(ilk), grup.siblingAtColumn(0));
        }
    }
    EXPECT_EQ(veriSatirlari, 5);
    EXPECT_EQ(iz.gruplar.altToplamlar().value(Musteri), "5 Adet");

    // A filter regroups what is left.
    iz.filtre.setDegerFiltresi(Musteri, QSet<QString>{"İpek"});
    ASSERT_EQ(iz.gruplar.rowCount(), 1);
    EXPECT_EQ(iz.gruplar.index(0, Musteri).data().toString(), "Musteri : İpek");

    iz.gruplar.setGrupSutunlari({});
    EXPECT_EQ(iz.gruplar.rowCount(), 1);
    EXPECT_FALSE(iz.gruplar.grupSatiriMi(iz.gruplar.index(0, 0)));
}

} // namespace
