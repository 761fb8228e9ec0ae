// The pattern-grouped packing list dialog: print runs, the question between
// runs, and clearing and bringing in patterns on the detail screen's variant;
// and the print preview both lists can open in.
#include "core/shipment/desenlicekilistesi.h"
#include "core/shipment/standartcekilistesi.h"
#include "modalpencere.h"
#include "ui/shipment/desengruppenceresi.h"
#include "ui/shipment/raporyazici.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Seven patterns P1..P7, pattern p with p rolls.
QList<DesenTopu> YediDesen() {
    QList<DesenTopu> l;
    for (int p = 1; p <= 7; ++p)
        for (int i = 0; i < p; ++i)
            l.append({QStringLiteral("10.00"), 1, QStringLiteral("P%1").arg(p),
                      QStringLiteral("V%1").arg(i), QStringLiteral("B%1%2").arg(p).arg(i)});
    return l;
}

struct Acik {
    std::unique_ptr<DesenGrupPenceresi> dlg;
    QList<DesenliCekiListesi> basilan;
    int sorulan = 0;
};

void Ac(Acik& a, DesenGruplari::Kaynak kaynak, bool evet) {
    a.dlg = std::make_unique<DesenGrupPenceresi>(
        kaynak, YediDesen(),
        DesenGrupPenceresi::Bilgi{QStringLiteral("Akın"), QStringLiteral("77"),
                                  QStringLiteral("28"), QStringLiteral("280.00"),
                                  QStringLiteral("28"), QStringLiteral("RENK")});
    a.dlg->setYazdirici([&a](const DesenliCekiListesi& r) { a.basilan.append(r); });
    a.dlg->setSoru([&a, evet](QWidget*) {
        ++a.sorulan;
        return evet;
    });
    a.dlg->show();
    auto* ceki = a.dlg->findChild<QPushButton*>("btnCekiListe");
    ASSERT_TRUE(QTest::qWaitFor([ceki] { return ceki->isEnabled(); }, 5000));
}

QStringList Desenler(const DesenliCekiListesi& r) {
    QStringList l;
    for (const DesenliCekiListesi::Blok& b : r.bloklar)
        l.append(b.desen);
    return l;
}

} // namespace

TEST(DesenGrupPenceresi, GroupsOnOpeningAndPrintsTwoRunsAfterYes) {
    Acik a;
    ASSERT_NO_FATAL_FAILURE(Ac(a, DesenGruplari::Kaynak::Sevkiyat, true));
    EXPECT_EQ(a.dlg->windowTitle(), QStringLiteral("SEVKİYAT ÇEKİ LİSTESİ"));
    EXPECT_EQ(a.dlg->findChild<QLabel*>("panel4")->text(), QStringLiteral("5  [ 1 Sayfa ]"));
    EXPECT_EQ(a.dlg->findChild<QLabel*>("panel5")->text(),
              QStringLiteral("DIŞINDA KALAN TOP [13]"));
    EXPECT_EQ(a.dlg->findChild<QLabel*>("kupon3")->text(), QStringLiteral("3"));
    EXPECT_EQ(a.dlg->findChild<QListWidget*>("disarida")->item(0)->text(),
              QStringLiteral("10.00=> P6 =>B60"));
    a.dlg->findChild<QPushButton*>("btnCekiListe")->click();
    ASSERT_EQ(a.basilan.size(), 2);
    EXPECT_EQ(a.sorulan, 1);
    EXPECT_EQ(Desenler(a.basilan[0]), (QStringList{"P1", "P2", "P3", "P4", "P5"}));
    EXPECT_EQ(Desenler(a.basilan[1]), (QStringList{"P6", "P7", "", "", ""}));
    EXPECT_EQ(a.basilan[1].topSayisi, QStringLiteral(" 13"));
    EXPECT_EQ(a.basilan[1].sevkNo, QStringLiteral("77"));
    EXPECT_EQ(a.basilan[1].varyantBasligi, QStringLiteral("RENK"));
    EXPECT_FALSE(a.dlg->isVisible());
    EXPECT_EQ(a.dlg->result(), QDialog::Accepted);
}

TEST(DesenGrupPenceresi, NoToTheQuestionEndsAfterTheFirstRun) {
    Acik a;
    ASSERT_NO_FATAL_FAILURE(Ac(a, DesenGruplari::Kaynak::Sevkiyat, false));
    a.dlg->findChild<QPushButton*>("btnCekiListe")->click();
    EXPECT_EQ(a.basilan.size(), 1);
    EXPECT_EQ(a.sorulan, 1);
    EXPECT_FALSE(a.dlg->isVisible());
}

TEST(TDlgx2, ClearAndBringInThenPrintWithoutAsking) {
    Acik a;
    ASSERT_NO_FATAL_FAILURE(Ac(a, DesenGruplari::Kaynak::Detay, false));
    EXPECT_EQ(a.dlg->windowTitle(), QStringLiteral("Dlgx2"));
    auto* liste2 = a.dlg->findChild<QListWidget*>("liste2");
    ASSERT_EQ(liste2->actions().size(), 1);
    liste2->actions().front()->trigger(); // "Temizle"
    EXPECT_EQ(liste2->count(), 0);
    EXPECT_EQ(a.dlg->findChild<QLabel*>("kupon2")->text(), QStringLiteral("0"));

    auto* dis = a.dlg->findChild<QListWidget*>("disarida");
    const auto p7 = dis->findItems(QStringLiteral("10.00=> B70 =>P7"), Qt::MatchExactly);
    ASSERT_EQ(p7.size(), 1);
    dis->setCurrentItem(p7.front());
    ASSERT_EQ(dis->actions().size(), 1);
    dis->actions().front()->trigger(); // "Aktar"
    EXPECT_EQ(a.dlg->findChild<QLabel*>("baslik2")->text(), QStringLiteral("P7"));
    EXPECT_EQ(liste2->count(), 7);
    EXPECT_EQ(dis->count(), 6);
    EXPECT_EQ(a.dlg->findChild<QLabel*>("panel5")->text(), QStringLiteral("DIŞINDA KALAN TOP [6]"));

    a.dlg->findChild<QPushButton*>("btnCekiListe")->click();
    ASSERT_EQ(a.basilan.size(), 2);
    EXPECT_EQ(a.sorulan, 0);
    EXPECT_EQ(Desenler(a.basilan[0]), (QStringList{"P1", "P7", "P3", "P4", "P5"}));
    EXPECT_EQ(Desenler(a.basilan[1]), (QStringList{"P6", "", "", "", ""}));
}

TEST(RaporYazici, PreviewOpensMaximisedWithThePages) {
    StandartCekiListesi rapor;
    rapor.satirSayisi = 88;
    QString baslik;
    bool buyuk = false;
    ASSERT_TRUE(ModalPencereIle([&] { RaporYazici::onizle(rapor, nullptr); },
                                [&](QWidget* w) {
                                    baslik = w->windowTitle();
                                    buyuk = w->windowState().testFlag(Qt::WindowMaximized);
                                    w->close();
                                },
                                "QPrintPreviewDialog"));
    EXPECT_EQ(baslik, SayfaliRapor::isAdi());
    EXPECT_TRUE(buyuk);
}
