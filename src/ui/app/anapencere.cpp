#include "anapencere.h"

#include "core/admin/kullanicideposu.h"
#include "core/app/agdurumu.h"
#include "core/app/anamenu.h"
#include "core/app/baslangic.h"
#include "core/app/durummetinleri.h"
#include "core/app/programacilisi.h"
#include "core/app/surumdenetimi.h"
#include "core/app/veritabaniacici.h"
#include "core/db/kayitisareti.h"
#include "core/station/makinaistasyonu.h"
#include "core/util/bekle.h"
#include "core/util/bildirim.h"
#include "core/util/hatalog.h"
#include "core/util/surec.h"
#include "core/util/yardimkonulari.h"
#include "tasiyicipencere.h"
#include "ui/admin/genelayarekrani.h"
#include "ui/customers/cariekrani.h"
#include "ui/customers/musteriekrani.h"
#include "ui/reports/sevkraporekrani.h"
#include "ui/reports/topsorguekrani.h"
#include "ui/reports/uretimraporuekrani.h"
#include "ui/shipment/sevkiyatekrani.h"
#include "ui/station/makinaekrani.h"
#include "ui/stock/fasoncusevkekrani.h"
#include "ui/stock/stokalmaekrani.h"
#include "ui/stock/stokekrani.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/sescal.h"
#include "ui/widgets/yardim.h"
#include "ui/widgets/zamanlibildirim.h"
#include "yonetimbaglantisi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

// Runs from before main, so the start-up benchmark's line counts the whole start.
const QElapsedTimer kProgramSaati = [] {
    QElapsedTimer t;
    t.start();
    return t;
}();

constexpr int kPanelSayisi = 5;

QPushButton* anaDugme(const QString& metin, const QString& ad, QWidget* ust) {
    QPushButton* d = kt::AdliDugme(metin, ad, ust);
    d->setMinimumHeight(48);
    d->setEnabled(false);
    return d;
}

// Clicked-like behaviour for a label without making it a button.
class TiklanirEtiket : public QLabel {
public:
    TiklanirEtiket(const QString& metin, std::function<void()> tik, QWidget* ust)
        : QLabel(metin, ust), tik_(std::move(tik)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* olay) override {
        if (olay->button() == Qt::LeftButton && tik_)
            tik_();
    }

private:
    std::function<void()> tik_;
};

} // namespace

AnaPencere::AnaPencere(ProgramAcilisi& acilis, TasiyiciPencere* anaEkran, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), baglam_(acilis.baglam()),
      anaEkran_(anaEkran) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral(KT_PRODUCT_NAME));
    arayuzuKur();
    olustur(acilis);
}

void AnaPencere::arayuzuKur() {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xe8, 0xee, 0xf4));
    setPalette(p);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(12, 12, 12, 4);
    urunEtiketi_ = new TiklanirEtiket(
        QStringLiteral("Diskete Yedekle"), [this] { urunBilgisiGoster(); }, this);
    urunEtiketi_->setObjectName(QStringLiteral("lblUrunSatiri"));
    QFont kalin = urunEtiketi_->font();
    kalin.setBold(true);
    urunEtiketi_->setFont(kalin);
    duzen->addWidget(urunEtiketi_);
    duzen->addWidget(girisBolumu());
    duzen->addWidget(dugmeBolumu(), 1);
    guncellemeEtiketi_ = new QLabel(this);
    guncellemeEtiketi_->setObjectName(QStringLiteral("lblGuncelleme"));
    duzen->addWidget(guncellemeEtiketi_);
    duzen->addWidget(durumCubugu());

    saat_ = new QTimer(this);
    saat_->setInterval(1000);
    connect(saat_, &QTimer::timeout, this, &AnaPencere::saatiGuncelle);
    saat_->start();
    // One second after the window exists the splash goes away.
    acilis_ = new QTimer(this);
    acilis_->setSingleShot(true);
    acilis_->setInterval(1000);
    connect(acilis_, &QTimer::timeout, this, [this] {
        if (anaEkran_)
            anaEkran_->hide();
    });
    acilis_->start();
    dugmeleriBagla();
}

QWidget* AnaPencere::girisBolumu() {
    auto* kutu = new QFrame(this);
    kutu->setObjectName(QStringLiteral("pnlGiris"));
    auto* d = new QHBoxLayout(kutu);
    girisEtiketi_ = new QLabel(AnaPencere::GirisMetni, kutu);
    girisEtiketi_->setObjectName(QStringLiteral("lblGiris"));
    sifre_ = new QLineEdit(kutu);
    sifre_->setObjectName(QStringLiteral("edtSifre"));
    sifre_->setMaxLength(KullaniciDeposu::kSifreEnCok);
    sifre_->setEchoMode(QLineEdit::Password);
    sifre_->installEventFilter(this);
    tamam_ = new QPushButton(QStringLiteral("&Tamam"), kutu);
    tamam_->setObjectName(QStringLiteral("btnTamam"));
    yardim_ = new QPushButton(kutu);
    yardim_->setObjectName(QStringLiteral("btnYardim"));
    yardim_->setFlat(true);
    yardim_->setToolTip(QStringLiteral("Yardım"));
    d->addWidget(girisEtiketi_, 1);
    d->addWidget(sifre_);
    d->addWidget(tamam_);
    d->addWidget(yardim_);
    return kutu;
}

QWidget* AnaPencere::dugmeBolumu() {
    auto* kutu = new QWidget(this);
    auto* izgara = new QGridLayout(kutu);
    metreMakina_ = anaDugme(QStringLiteral("Metre Makina"), QStringLiteral("btnMetreMakina"), kutu);
    planlama_ = anaDugme(QStringLiteral("Planlama"), QStringLiteral("btnPlanlama"), kutu);
    sevkiyat_ = anaDugme(QStringLiteral("Sevkiyat"), QStringLiteral("btnSevkiyat"), kutu);
    raporlama_ = anaDugme(QStringLiteral("Raporlama"), QStringLiteral("btnRaporlama"), kutu);
    admin_ = anaDugme(QStringLiteral("Admin"), QStringLiteral("btnAdmin"), kutu);
    kapat_ = anaDugme(QStringLiteral("Kapat"), QStringLiteral("btnKapat"), kutu);
    kapat_->setEnabled(true);
    uzakMasaustu_ = new QPushButton(QStringLiteral("Uzak Masaüstü"), kutu);
    uzakMasaustu_->setObjectName(QStringLiteral("btnUzakMasaustu"));
    izgara->addWidget(metreMakina_, 0, 0);
    izgara->addWidget(planlama_, 0, 1);
    izgara->addWidget(sevkiyat_, 0, 2);
    izgara->addWidget(raporlama_, 1, 0);
    izgara->addWidget(admin_, 1, 1);
    izgara->addWidget(kapat_, 1, 2);
    izgara->addWidget(uzakMasaustu_, 2, 2);

    raporMenusu_ = new QMenu(QStringLiteral("Rapor"), this);
    raporMenusu_->setObjectName(QStringLiteral("mnuRapor"));
    raporMenusu_->setTitle(QStringLiteral("Rapor"));
    return kutu;
}

QWidget* AnaPencere::durumCubugu() {
    auto* cubuk = new QFrame(this);
    cubuk->setObjectName(QStringLiteral("durumCubugu"));
    auto* d = new QHBoxLayout(cubuk);
    d->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < kPanelSayisi; ++i) {
        auto* panel = new QLabel(cubuk);
        panel->setObjectName(QStringLiteral("durumPanel%1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setTextFormat(Qt::RichText);
        d->addWidget(panel, i == 4 ? 3 : 1);
        paneller_.append(panel);
        panelMetinleri_.append(QString());
    }
    setDurumPaneli(2, QStringLiteral("Veri Tabanı :"));
    saatiGuncelle();
    return cubuk;
}

void AnaPencere::setDurumPaneli(int no, const QString& html) {
    panelMetinleri_[no] = html;
    paneller_[no]->setText(DurumMetni::zenginMetne(html));
}

QString AnaPencere::durumPaneli(int no) const {
    return panelMetinleri_.value(no);
}

void AnaPencere::saatiGuncelle() {
    const QDateTime simdi = QDateTime::currentDateTime();
    setDurumPaneli(0, simdi.toString(QStringLiteral("hh:mm:ss")));
    setDurumPaneli(1, simdi.date().toString(QStringLiteral("dd.MM.yyyy")));
}

void AnaPencere::olustur(const ProgramAcilisi& acilis) {
    konumla();
    setDurumPaneli(4, DurumMetni::urun(baglam_.urunAdi, baglam_.dosyaSurumu));
    const Baslangic::Sonuc& sonuc = acilis.baslangic();
    urunEtiketi_->setText(DurumMetni::urunSatiri(baglam_.urunAdi, baglam_.dosyaSurumu));
    if (anaEkran_) {
        kt::DugmeResmi(anaEkran_->resim(QStringLiteral("Kapat")), kapat_);
        kt::DugmeResmi(anaEkran_->resim(QStringLiteral("Tanimla")), planlama_);
        kt::DugmeResmi(anaEkran_->resim(QStringLiteral("Ayar")), admin_);
        kt::DugmeResmi(anaEkran_->resim(QStringLiteral("Yardim")), yardim_);
    }
    kt::DugmeIpucu(kapat_->icon(), kapat_, QStringLiteral("Kapat"), false);
    kt::DugmeIpucu(planlama_->icon(), planlama_, QStringLiteral("TANIMLA"), false);
    kt::DugmeIpucu(admin_->icon(), admin_, QStringLiteral("GA"), false);
    if (sonuc.ayarDosyasiOkunamadi)
        ayarDosyasiOkunamadi();
    if (sonuc.surumDenetimiGerekli)
        surumDenetle();
    veritabaniniGoster(acilis.veritabaniSonucu());
}

void AnaPencere::ayarDosyasiOkunamadi() {
    const QString dosya = baglam_.ayarDosyasi();
    kt::HataLogla(dosya + QStringLiteral(": exists but could not be read"));
    QMessageBox kutu(QMessageBox::Warning, baglam_.urunAdi,
                     Baslangic::ayarDosyasiOkunamadiMesaji(dosya).replace(u'\r', u'\n'),
                     QMessageBox::Ok, this);
    kutu.setObjectName(QStringLiteral("msgAyarDosyasi"));
    kutu.exec();
}

void AnaPencere::konumla() {
    resize(550, 340);
    const QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect alan = ekran->availableGeometry();
    if (ekran->geometry().width() == 800)
        move(0, 0);
    else
        move(alan.center() - QPoint(width() / 2, height() / 2));
}

void AnaPencere::veritabaniniGoster(const VeritabaniAcici::Sonuc& sonuc) {
    const QString mesaj = QString(sonuc.mesaj).replace(u'\r', u'\n');
    // Without a database only Kapat, help and the master entries still work.
    const bool acik = baglam_.veritabani && baglam_.veritabani->acikMi();
    if (!mesaj.isEmpty() && !sonuc.agVeritabaniYok) {
        QMessageBox kutu(acik ? QMessageBox::NoIcon : QMessageBox::Critical, baglam_.urunAdi, mesaj,
                         QMessageBox::Ok, this);
        kutu.setObjectName(QStringLiteral("msgVeritabani"));
        kutu.exec();
    }
    setDurumPaneli(3, sonuc.panelMetni);
    paneller_[3]->setToolTip(acik ? QString() : mesaj);
}

void AnaPencere::surumDenetle(const std::function<void(const QString&)>& guncelIse) {
    if (baglam_.ayarlar.GuncellemeAdresi.isEmpty())
        return;
    auto* denetim =
        new SurumDenetimi(baglam_.programKlasoru, baglam_.programAdi, baglam_.dosyaSurumu, this);
    connect(denetim, &SurumDenetimi::guncel, guncellemeEtiketi_, &QLabel::setText);
    if (guncelIse)
        connect(denetim, &SurumDenetimi::guncel, this, guncelIse);
    connect(denetim, &SurumDenetimi::yeniSurumVar, this, [this](const QString& surum) {
        guncellemeEtiketi_->setText(QStringLiteral("Yeni Versiyon Var : ") + surum);
        if (anaEkran_) {
            ZamanliBildirim* d = anaEkran_->vosDialog();
            d->setBaslik(QStringLiteral(" YENI VERSIYON : ") + surum);
            d->setMesaj(QStringLiteral(" Indirme sayfası açılıyor.\rLütfen yükleyiniz .."));
            d->setTur(ZamanliBildirim::MesajTuru::Bilgi);
            d->goster();
        }
        if (!baglam_.ayarlar.IndirmeSayfasi.isEmpty())
            QDesktopServices::openUrl(QUrl(baglam_.ayarlar.IndirmeSayfasi));
    });
    connect(denetim, &SurumDenetimi::bitti, denetim, &QObject::deleteLater);
    denetim->baslat(QUrl(baglam_.ayarlar.GuncellemeAdresi));
}

void AnaPencere::dugmeleriBagla() {
    connect(tamam_, &QPushButton::clicked, this, &AnaPencere::tamamTiklandi);
    connect(sifre_, &QLineEdit::returnPressed, this, &AnaPencere::tamamTiklandi);
    connect(kapat_, &QPushButton::clicked, this, [this] {
        hide();
        close();
    });
    connect(yardim_, &QPushButton::clicked, this,
            [this] { kt::YardimAc(kt::Yardim::IlkAdimlar, this); });
    connect(uzakMasaustu_, &QPushButton::clicked, this, &AnaPencere::uzakMasaustuTiklandi);
    connect(raporlama_, &QPushButton::clicked, this, &AnaPencere::raporlamaTiklandi);

    const std::pair<QPushButton*, AnaMenu::Dugme> ekranDugmeleri[] = {
        {metreMakina_, AnaMenu::Dugme::MetreMakina},
        {planlama_, AnaMenu::Dugme::Planlama},
        {sevkiyat_, AnaMenu::Dugme::Sevkiyat},
        {admin_, AnaMenu::Dugme::Admin}};
    for (const auto& [dugme, ad] : ekranDugmeleri)
        connect(dugme, &QPushButton::clicked, this,
                [this, ad] { menuEkraniAc(AnaMenu::acilacakEkran(ad, baglam_.ayarlar)); });
    using EkranYapici = std::function<QDialog*(QWidget*)>;
    const QList<QPair<QString, EkranYapici>> raporlar{
        {QStringLiteral("Sevk Rapor"),
         [this](QWidget* ust) -> QDialog* { return new SevkRaporEkrani(baglam_, ust); }},
        {QStringLiteral("Stok Rapor"),
         [this](QWidget* ust) -> QDialog* {
             auto* stok = new StokEkrani(*baglam_.veritabani, baglam_.ayarlar.Sol,
                                         baglam_.programKlasoru, ust);
             // A reprint from the office goes to the station's label printer as configured.
             stok->setEtiketTekrari([this](qint64 id) {
                 MakinaIstasyonu istasyon(baglam_);
                 istasyon.yaziciyiAc();
                 const EtiketTekrarSonucu s = istasyon.etiketiTekrarYazdir(id);
                 istasyon.cihazlariKapat();
                 return s;
             });
             return stok;
         }},
        {QStringLiteral("Cari Hesap"),
         [this](QWidget* ust) -> QDialog* {
             return new CariEkrani(*baglam_.veritabani, baglam_.kullaniciEtiketi(),
                                   baglam_.programKlasoru, ust);
         }},
        {QStringLiteral("Top Sorgula"),
         [this](QWidget* ust) -> QDialog* { return new TopSorguEkrani(baglam_, ust); }},
        {QStringLiteral("Üretim Raporu"),
         [this](QWidget* ust) -> QDialog* { return new UretimRaporuEkrani(baglam_, ust); }},
    };
    for (const auto& [giris, yapici] : raporlar) {
        QAction* eylem = raporMenusu_->addAction(giris);
        eylem->setObjectName(QStringLiteral("mnu") + QString(giris).remove(u' '));
        connect(eylem, &QAction::triggered, this, [this, yapici = yapici] { ekranAc(yapici); });
    }
}

void AnaPencere::menuEkraniAc(AnaMenu::Ekran ekran) {
    using Ekran = AnaMenu::Ekran;
    switch (ekran) {
    case Ekran::MakinaIstasyonu:
        ekranAc([this](QWidget* ust) {
            auto* makina = new MakinaEkrani(baglam_, ust);
            makina->setAnaDurum(DurumMetni::zenginMetne(durumPaneli(3)));
            if (const QScreen* s = QGuiApplication::primaryScreen())
                makina->setGeometry(s->geometry());
            makina->setWindowState(Qt::WindowFullScreen);
            return makina;
        });
        return;
    case Ekran::StokAlma:
        ekranAc([this](QWidget* ust) {
            return new StokAlmaEkrani(*baglam_.veritabani, baglam_.ayarlar.Sol, ust);
        });
        return;
    case Ekran::MusteriTanimlama:
        ekranAc([this](QWidget* ust) {
            return new MusteriEkrani(*baglam_.veritabani, ust, &baglam_.ayarlar);
        });
        return;
    case Ekran::Sevkiyat:
        ekranAc(
            [this](QWidget* ust) {
                auto* sevk = new SevkiyatEkrani(baglam_, ust);
                sevk->setWindowState(Qt::WindowMaximized);
                return sevk;
            },
            true);
        return;
    case Ekran::FasoncuSevkiyat:
        ekranAc(
            [this](QWidget* ust) {
                return new FasoncuSevkEkrani(*baglam_.veritabani, baglam_.ayarlar.Sol,
                                             baglam_.programKlasoru, ust);
            },
            true);
        return;
    case Ekran::GenelAyar: {
        YonetimBaglantisi ortam(
            baglam_, *baglam_.veritabani, [this](const QString& html) { setDurumPaneli(3, html); },
            [this](std::function<void(const QString&)> guncel) { surumDenetle(guncel); });
        ekranAc([this, &ortam](QWidget* ust) { return new GenelAyarEkrani(baglam_, ortam, ust); });
        return;
    }
    }
}

void AnaPencere::ekranAc(const std::function<QDialog*(QWidget*)>& olustur, bool sevkiyat) {
    kt::SesCal(QStringLiteral("Clk"));
    showMinimized();
    if (sevkiyat)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    kt::Bekle(sevkiyat ? 5 : 50);
    hide();
    const std::unique_ptr<QDialog> ekran(olustur(nullptr));
    ekran->setModal(true);
    if (sevkiyat)
        QApplication::restoreOverrideCursor();
    ekran->exec();
    showNormal();
}

void AnaPencere::setGirisDurumu(GirisDurumu durum) {
    girisDurumu_ = durum;
    tamam_->setText(durum == GirisDurumu::CikisSunuluyor ? QStringLiteral("LOG OUT")
                                                         : QStringLiteral("&Tamam"));
}

void AnaPencere::tamamTiklandi() {
    if (girisDurumu_ == GirisDurumu::CikisSunuluyor) {
        emit cikisIstendi();
        return;
    }
    const QString sifre = sifre_->text();
    if (!sifre.isEmpty())
        emit girisIstendi(sifre);
}

void AnaPencere::raporlamaTiklandi() {
    kt::SesCal(QStringLiteral("Clk"));
    const QPoint yer = raporlama_->mapToGlobal(QPoint(0, raporlama_->height() - 10));
    raporMenusu_->popup(yer);
}

void AnaPencere::uzakMasaustuTiklandi() {
    if (!AgDurumu::internetVar()) {
        kt::Bildirim::goster(QString(), QStringLiteral("INTERNETE BAGLANTI YOK"), Qt::yellow, 10);
        return;
    }
    const QString arac = baglam_.ayarlar.DestekProgrami;
    if (!QFile::exists(arac)) {
        // We never download and start a tool on our own: the operator installs it.
        if (anaEkran_) {
            ZamanliBildirim* d = anaEkran_->vosDialog();
            d->setBaslik(QStringLiteral(" BAGLANMAK IÇIN alpemix.exe BULUNMADI"));
            d->setMesaj(QStringLiteral(" Destek programını program klasörüne\rkopyalayınız .."));
            d->setTur(ZamanliBildirim::MesajTuru::Uyari);
            d->goster();
        }
        return;
    }
    // The window waits minimised while the tool runs, without holding its own
    // event loop: it comes back when the tool ends or cannot start.
    auto* surec = new QProcess(this);
    const auto geriGel = [this, surec] {
        surec->deleteLater();
        showNormal();
    };
    connect(surec, &QProcess::finished, this, geriGel);
    connect(surec, &QProcess::errorOccurred, this, [geriGel](QProcess::ProcessError hata) {
        if (hata == QProcess::FailedToStart)
            geriGel();
    });
    showMinimized();
    surec->start(arac, {QStringLiteral("nn.pas")});
}

void AnaPencere::urunBilgisiGoster() {
    QMessageBox::information(this, baglam_.urunAdi,
                             baglam_.urunAdi + QStringLiteral("\nVer: ") + baglam_.dosyaSurumu);
}

bool AnaPencere::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == sifre_ && olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->text() == QStringLiteral("p"))
            kt::YardimAc(kt::Yardim::AnaEkran, this); // the letter still goes into the box
    }
    return QWidget::eventFilter(nesne, olay);
}

void AnaPencere::keyPressEvent(QKeyEvent* olay) {
    if (olay->key() == Qt::Key_F1 || olay->text() == QStringLiteral("p")) {
        kt::YardimAc(kt::Yardim::AnaEkran, this);
        return;
    }
    QWidget::keyPressEvent(olay);
}

void AnaPencere::mousePressEvent(QMouseEvent* olay) {
    if (olay->button() == Qt::LeftButton)
        surukleBaslangici_ = olay->globalPosition().toPoint() - frameGeometry().topLeft();
    QWidget::mousePressEvent(olay);
}

void AnaPencere::mouseMoveEvent(QMouseEvent* olay) {
    if (olay->buttons() & Qt::LeftButton)
        move(olay->globalPosition().toPoint() - surukleBaslangici_);
    QWidget::mouseMoveEvent(olay);
}

void AnaPencere::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    // KUPONTAKIP_ZAMAN=1: tools/bench-start.sh waits for this line.
    static bool ilkKez = true;
    if (std::exchange(ilkKez, false) && qEnvironmentVariableIntValue("KUPONTAKIP_ZAMAN") != 0)
        std::fprintf(stderr, "login-window-shown %lld\n", kProgramSaati.elapsed());
    resize(550, 340);
    sifre_->setFocus();
    if (girisDurumu_ == GirisDurumu::Girdi)
        setGirisDurumu(GirisDurumu::CikisSunuluyor);
}

void AnaPencere::closeEvent(QCloseEvent* olay) {
    // Only a marker this process wrote: another station's save may be running.
    if (baglam_.sqliteModu)
        KayitIsareti(baglam_.veritabaniKlasoru).kendininseSil();
    olay->accept();
    kt::ProgramSonlandir(baglam_.programAdi);
}
