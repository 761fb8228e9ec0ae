// Times the stock list at plant size: loading the rolls into the list's model,
// the screen's load to a painted grid, a filter with its footer sums, a
// grouping, and exporting the shown rows.
#include "benchortami.h"
#include "core/db/veritabani.h"
#include "core/export/htmlyazici.h"
#include "core/export/izgaratablosu.h"
#include "core/export/xlsyazici.h"
#include "core/grid/izgarafiltresi.h"
#include "core/grid/izgaragruplari.h"
#include "core/stock/stokdeposu.h"
#include "core/stock/stoktablomodeli.h"
#include "ui/stock/stokekrani.h"
#include "ui/widgets/veriizgarasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double Sure(const std::function<void()>& is) {
    QElapsedTimer t;
    t.start();
    is();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 satir = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 100000;
    QTemporaryDir klasor;
    Veritabani vt;
    if (!vt.sqliteAc(klasor.filePath(QStringLiteral("KuponTakip.db"))))
        return 1;
    StokDoldur(vt, satir);

    StokDeposu depo(vt);
    StokTabloModeli model({QStringLiteral("Parti"), {}, {}, {}, {}, {}});
    kt::IzgaraFiltresi filtre;
    filtre.setSourceModel(&model);
    kt::IzgaraGruplari gruplar;
    gruplar.setOzetler({{StokTabloModeli::Barkod, kt::OzetTanimi::Tur::Sayi, "#0 Adet"},
                        {StokTabloModeli::Metraj, kt::OzetTanimi::Tur::Toplam, "#.## Mt. "},
                        {StokTabloModeli::Kg, kt::OzetTanimi::Tur::Toplam, "#.## Kg "}});
    gruplar.setKaynak(&filtre);
    const QList<int> sutunlar{StokTabloModeli::Id,     StokTabloModeli::Barkod,
                              StokTabloModeli::Metraj, StokTabloModeli::Kg,
                              StokTabloModeli::TopNo,  StokTabloModeli::Tarih,
                              StokTabloModeli::Data1,  StokTabloModeli::Saat};

    // Medians of a few rounds: the machines it runs on are shared.
    constexpr int Tur = 5;
    std::printf("stock list, %lld rolls (medians of %d rounds)\n", satir, Tur);
    std::vector<double> acilis, okuma, ilk;
    for (int i = 0; i < Tur; ++i) {
        StokListesi liste;
        okuma.push_back(Sure([&] { liste = depo.liste(); }));
        acilis.push_back(okuma.back() +
                         Sure([&] { model.setKayitlar(std::move(liste.satirlar)); }));
    }
    std::printf("%-34s %8.1f ms  (read %.1f ms; the first round %.1f ms)\n",
                "open (query + model + footers)", Ortanca(acilis), Ortanca(okuma), acilis[0]);

    {
        // The screen as the operator opens it; its first load runs from a
        // timer, then "Sil" loads it again: those loads are timed, to the
        // grid painted with its footers and the totals line.
        StokEkrani ekran(vt, {QStringLiteral("Parti"), {}, {}, {}, {}, {}}, klasor.path());
        ekran.show();
        auto* durum = ekran.findChild<QLabel*>(QStringLiteral("lblDurum"));
        while (!durum->text().startsWith(QStringLiteral("Top")))
            app.processEvents(QEventLoop::WaitForMoreEvents, 50);
        std::vector<double> ekranMs;
        for (int i = 0; i < Tur; ++i)
            ekranMs.push_back(Sure([&] {
                ekran.yukle();
                ekran.findChild<VeriIzgarasi*>(QStringLiteral("izgaraStok"))->grab();
            }));
        std::printf("%-34s %8.1f ms  (%s)\n", "screen load to a painted grid", Ortanca(ekranMs),
                    qPrintable(durum->text()));
    }
    std::vector<double> filtreMs, temizMs, grupMs, grupsuzMs;
    for (int i = 0; i < Tur; ++i) {
        filtreMs.push_back(Sure([&] { filtre.setMetinFiltresi(StokTabloModeli::Data1, "12"); }));
        temizMs.push_back(Sure([&] { filtre.setMetinFiltresi(StokTabloModeli::Data1, ""); }));
    }
    filtre.setMetinFiltresi(StokTabloModeli::Data1, "12");
    std::printf("%-34s %8.1f ms  (%d rows, %s)\n", "filter Data1 contains \"12\"",
                Ortanca(filtreMs), gruplar.rowCount(), qPrintable(gruplar.altToplamlar().value(1)));
    filtre.setMetinFiltresi(StokTabloModeli::Data1, "");
    std::printf("%-34s %8.1f ms\n", "clear the filter", Ortanca(temizMs));
    for (int i = 0; i < Tur; ++i) {
        grupMs.push_back(Sure([&] { gruplar.setGrupSutunlari({StokTabloModeli::Data1}); }));
        if (i < Tur - 1)
            grupsuzMs.push_back(Sure([&] { gruplar.setGrupSutunlari({}); }));
    }
    std::printf("%-34s %8.1f ms  (%d groups)\n", "group by Data1", Ortanca(grupMs),
                gruplar.rowCount());
    std::printf("%-34s %8.1f ms\n", "ungroup", Ortanca(grupsuzMs));
    gruplar.setGrupSutunlari({});
    kt::DisaAktarimTablosu tablo;
    std::printf("%-34s %8.1f ms\n", "grid to export table",
                Sure([&] { tablo = kt::IzgaraTablosu(gruplar, sutunlar); }));
    kt::XlsYazici xls;
    kt::HtmlYazici html(QStringLiteral("STOK DURUMU"));
    const double xlsMs = Sure([&] { xls.yaz(tablo, klasor.filePath("Stok.xls")); });
    std::printf("%-34s %8.1f ms  (%lld rows, %lld sheets)\n", "export .xls", xlsMs,
                qlonglong(tablo.satirlar.size()), qlonglong(tablo.satirlar.size() / 65535 + 1));
    std::printf("%-34s %8.1f ms\n", "export .html",
                Sure([&] { html.yaz(tablo, klasor.filePath("Stok.html")); }));
    return 0;
}
