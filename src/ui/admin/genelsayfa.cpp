#include "genelsayfa.h"

#include "core/config/ayarlar.h"
#include "ikisecenek.h"
#include "sessecimpenceresi.h"
#include "ui/widgets/dugmeler.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaDevices>
#include <QPushButton>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

GenelSayfa::GenelSayfa(const QString& programKlasoru, QWidget* parent)
    : QWidget(parent), programKlasoru_(programKlasoru) {
    setObjectName(QStringLiteral("tabGenel"));
    raporYazdir_ = new IkiSecenek(QStringLiteral("Direk Yazdır"), QStringLiteral("Göster"),
                                  QStringLiteral("RaporYazdir"), this);
    lisankon_ = new IkiSecenek(QStringLiteral("Açılışta Denetle"), QStringLiteral("Manuel"),
                               QStringLiteral("Lisankon"), this);
    barkodTekil_ = new IkiSecenek(QStringLiteral("Tekil"), QStringLiteral("Bağli"),
                                  QStringLiteral("BarkodTekil"), this);
    alanlar_ = new QListWidget(this);
    alanlar_->setObjectName(QStringLiteral("lstBarIndex"));
    alanlar_->setMaximumHeight(90);
    fasoncu_ = new IkiSecenek(QStringLiteral("EVET"), QStringLiteral("HAYIR"),
                              QStringLiteral("Fasoncu"), this);
    sevkiyatci_ = new IkiSecenek(QStringLiteral("EVET"), QStringLiteral("HAYIR"),
                                 QStringLiteral("Sevkiyatci"), this);
    cekiListesi_ =
        new IkiSecenek(QStringLiteral("Desene Göre Yazdır"), QStringLiteral("Standart Yazdır"),
                       QStringLiteral("CekiListesi"), this);
    sesVer_ = new IkiSecenek(QStringLiteral("AÇIK"), QStringLiteral("KAPALI"),
                             QStringLiteral("SesVer"), this);

    auto* secimler = new QGroupBox(this);
    auto* form = new QFormLayout(secimler);
    form->addRow(QStringLiteral("Sevkiyat Listesını :"), raporYazdir_);
    form->addRow(QStringLiteral(" Versiyon Yükseltme :"), lisankon_);
    form->addRow(QStringLiteral("Barkod Sistem :"), barkodTekil_);
    form->addRow(QString(), alanlar_);
    form->addRow(QStringLiteral("Fasoncu :"), fasoncu_);
    form->addRow(QStringLiteral("Sevkiyatcı :"), sevkiyatci_);
    form->addRow(QStringLiteral("Çeki Listesi Stili  :"), cekiListesi_);
    form->addRow(QStringLiteral("Seslendirme :"), sesVer_);
    vardiyalar_ = new QLineEdit(this);
    vardiyalar_->setObjectName(QStringLiteral("edtVardiyalar"));
    vardiyalar_->setPlaceholderText(QStringLiteral("08:00,16:00,00:00"));
    vardiyalar_->setToolTip(
        QStringLiteral("Vardiyaların başlangıç saatleri, virgülle. Gece yarısını geçen vardiya "
                       "başladığı güne sayılır."));
    form->addRow(QStringLiteral("Vardiya Saatleri :"), vardiyalar_);

    auto* izgara = new QGridLayout(this);
    izgara->addWidget(secimler, 0, 0, 2, 1);
    izgara->addWidget(sesKutusu(), 0, 1);
    izgara->addWidget(etiketKutusu(), 1, 1);
    izgara->addWidget(dugmeKutusu(), 2, 0, 1, 2);

    connect(barkodTekil_, &IkiSecenek::degisti, this, &GenelSayfa::barkodSistemDegisti);
}

QWidget* GenelSayfa::sesKutusu() {
    auto* kutu = new QGroupBox(QStringLiteral(" Barkod Okuyucuda "), this);
    auto* izgara = new QGridLayout(kutu);
    const std::array<QString, 4> basliklar{
        QStringLiteral("Hatalı Giriş/Çıkış :"), QStringLiteral("Yanlış Bilgi         :"),
        QStringLiteral("Uyarı                 :"), QStringLiteral("Dogru Bilgi Alındı :")};
    for (int i = 0; i < 4; ++i) {
        const auto s = std::size_t(i);
        sesler_[s] = new QLineEdit(kutu);
        sesler_[s]->setObjectName(QStringLiteral("edtSes%1").arg(i + 1));
        auto* sec =
            kt::AdliDugme(QStringLiteral("..."), QStringLiteral("btnSesSec%1").arg(i + 1), kutu);
        calDugmeleri_[s] =
            kt::AdliDugme(QStringLiteral("►"), QStringLiteral("btnSesCal%1").arg(i + 1), kutu);
        izgara->addWidget(new QLabel(basliklar[s], kutu), i, 0);
        izgara->addWidget(sesler_[s], i, 1);
        izgara->addWidget(sec, i, 2);
        izgara->addWidget(calDugmeleri_[s], i, 3);
        // The path is what the operator reads; the two buttons need only their sign.
        for (QPushButton* d : {sec, calDugmeleri_[s]})
            d->setFixedWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
        connect(sec, &QPushButton::clicked, this, [this, i] { sesSec(i); });
        connect(calDugmeleri_[s], &QPushButton::clicked, this, [this, i] { sesCal(i); });
    }
    izgara->setColumnStretch(1, 1);
    return kutu;
}

QWidget* GenelSayfa::etiketKutusu() {
    auto* kutu = new QGroupBox(QStringLiteral(" Etiket (Dosya Yolları)"), this);
    auto* izgara = new QGridLayout(kutu);
    const std::array<QString, 3> adlar{QStringLiteral("ZPL"), QStringLiteral("EPL"),
                                       QStringLiteral("PPL")};
    for (int i = 0; i < 3; ++i) {
        const auto s = std::size_t(i);
        etiketler_[s] = new QLineEdit(kutu);
        etiketler_[s]->setObjectName(QStringLiteral("edtEtiket") + adlar[s]);
        auto* sec = kt::AdliDugme(QStringLiteral("Dosya Seç"),
                                  QStringLiteral("btnEtiket") + adlar[s], kutu);
        izgara->addWidget(new QLabel(adlar[s] + QStringLiteral(" :"), kutu), i, 0);
        izgara->addWidget(etiketler_[s], i, 1);
        izgara->addWidget(sec, i, 2);
        connect(sec, &QPushButton::clicked, this, [this, i] { etiketSec(i); });
    }
    return kutu;
}

QWidget* GenelSayfa::dugmeKutusu() {
    auto* kutu = new QWidget(this);
    auto* satir = new QHBoxLayout(kutu);
    auto* denetle =
        kt::AdliDugme(QStringLiteral("  &Şimdi Denetle"), QStringLiteral("btnDenetle"), kutu);
    auto* kayit = kt::AdliDugme(QStringLiteral("SES Kayıt"), QStringLiteral("btnSesKayit"), kutu);
    auto* destekD = kt::AdliDugme(QStringLiteral("  &Destek"), QStringLiteral("btnDestek"), kutu);
    auto* indir = kt::AdliDugme(QStringLiteral("&Yardim Dosyasını İndir"),
                                QStringLiteral("btnYardimIndir"), kutu);
    auto* hakkinda =
        kt::AdliDugme(QStringLiteral("  &Program Hakkında"), QStringLiteral("btnHakkinda"), kutu);
    durum_ = new QLabel(kutu);
    durum_->setObjectName(QStringLiteral("lblDenetim"));
    durum_->setStyleSheet(QStringLiteral("color: red;"));
    auto* denetimKutusu = new QVBoxLayout;
    denetimKutusu->addWidget(denetle);
    denetimKutusu->addWidget(durum_);
    satir->addLayout(denetimKutusu);
    for (QPushButton* d : {kayit, destekD, indir, hakkinda})
        satir->addWidget(d);
    yanSon_ = new QTimer(this);
    yanSon_->setInterval(500);
    connect(yanSon_, &QTimer::timeout, this, [this] {
        if (--yanSonKalan_ <= 0) {
            yanSon_->stop();
            durum_->clear();
            durum_->setVisible(true);
            return;
        }
        durum_->setVisible(!durum_->isVisible());
    });
    connect(denetle, &QPushButton::clicked, this, &GenelSayfa::simdiDenetle);
    connect(kayit, &QPushButton::clicked, this, &GenelSayfa::sesKayit);
    connect(destekD, &QPushButton::clicked, this, &GenelSayfa::destek);
    connect(indir, &QPushButton::clicked, this, &GenelSayfa::yardimIndir);
    connect(hakkinda, &QPushButton::clicked, this, &GenelSayfa::programHakkinda);
    return kutu;
}

QPushButton* GenelSayfa::dugme(const QString& ad) const {
    return findChild<QPushButton*>(ad);
}

void GenelSayfa::durumYanSon(const QString& metin) {
    durum_->setText(metin);
    durum_->setVisible(true);
    yanSonKalan_ = 12;
    yanSon_->start();
}

void GenelSayfa::setSesKaydiSuruyor(bool suruyor) {
    dugme(QStringLiteral("btnSesKayit"))
        ->setText(suruyor ? QStringLiteral("Dur") : QStringLiteral("SES Kayit"));
}

void GenelSayfa::barkodSistemDegisti() {
    alanlar_->setEnabled(!barkodTekil_->acik());
}

void GenelSayfa::sesSec(int sira) {
    const QString yol = SesSecimPenceresi::sec(programKlasoru_, this);
    if (!yol.isEmpty())
        sesler_[std::size_t(sira)]->setText(yol);
}

void GenelSayfa::sesCal(int sira) {
    const QString yol = sesler_[std::size_t(sira)]->text().trimmed();
    if (!QFileInfo(yol).isFile() || QMediaDevices::audioOutputs().isEmpty())
        return;
    QPushButton* dugme = calDugmeleri_[std::size_t(sira)];
    auto* efekt = new QSoundEffect(dugme);
    dugme->setStyleSheet(QStringLiteral("border: 2px solid red;"));
    // The red frame stays while the sound plays; the window stays responsive.
    connect(efekt, &QSoundEffect::playingChanged, dugme, [efekt, dugme] {
        if (!efekt->isPlaying()) {
            dugme->setStyleSheet(QString());
            efekt->deleteLater();
        }
    });
    efekt->setSource(QUrl::fromLocalFile(yol));
    efekt->play();
}

void GenelSayfa::etiketSec(int sira) {
    static const std::array<QString, 3> suzgecler{
        QStringLiteral("Zebra Dosya ( ZVOS Format ) (*.zvos)"),
        QStringLiteral("Zebra-Argox Dosya ( EVOS Format ) (*.evos)"),
        QStringLiteral("Argox Dosya ( PVOS Format ) (*.pvos)")};
    const QString yol = QFileDialog::getOpenFileName(
        this, QStringLiteral("Dosya Seç"), QDir(programKlasoru_).filePath(QStringLiteral("Label")),
        suzgecler[std::size_t(sira)]);
    if (!yol.isEmpty())
        etiketler_[std::size_t(sira)]->setText(yol);
}

void GenelSayfa::fasonVeSevkiyatciyiKapat() {
    fasoncu_->setAcik(false);
    sevkiyatci_->setAcik(false);
}

void GenelSayfa::doldur(const Ayarlar& a) {
    raporYazdir_->setAcik(a.RaporYazdir);
    lisankon_->setAcik(a.lisankon);
    barkodTekil_->setAcik(a.BarkodTekil);
    alanlar_->clear();
    for (const QString& ad : a.Sol) {
        if (!ad.trimmed().isEmpty())
            alanlar_->addItem(ad);
    }
    const QList<QListWidgetItem*> secili = alanlar_->findItems(a.BarIndexStr, Qt::MatchExactly);
    if (!secili.isEmpty())
        alanlar_->setCurrentItem(secili.first());
    barkodSistemDegisti();
    fasoncu_->setAcik(a.Fasoncu);
    sevkiyatci_->setAcik(a.Sevkiyatci);
    cekiListesi_->setAcik(a.CekiListesi);
    sesVer_->setAcik(a.SesVer);
    vardiyalar_->setText(a.Vardiyalar);
    for (std::size_t i = 0; i < sesler_.size(); ++i)
        sesler_[i]->setText(a.S[i]);
    etiketler_[0]->setText(a.SeciliEtiket);
    etiketler_[1]->setText(a.SeciliEtiketEPL);
    etiketler_[2]->setText(a.SeciliEtiketPPL);
}

void GenelSayfa::oku(Ayarlar& a) const {
    a.RaporYazdir = raporYazdir_->acik();
    a.lisankon = lisankon_->acik();
    a.BarkodTekil = barkodTekil_->acik();
    const QListWidgetItem* alan = alanlar_->currentItem();
    a.BarIndexStr = alan && alan->isSelected() ? alan->text() : QString();
    a.Fasoncu = fasoncu_->acik();
    a.Sevkiyatci = sevkiyatci_->acik();
    a.CekiListesi = cekiListesi_->acik();
    a.SesVer = sesVer_->acik();
    a.Vardiyalar = vardiyalar_->text().trimmed();
    for (std::size_t i = 0; i < sesler_.size(); ++i)
        a.S[i] = sesler_[i]->text().trimmed();
    a.SeciliEtiket = etiketler_[0]->text().trimmed();
    a.SeciliEtiketEPL = etiketler_[1]->text().trimmed();
    a.SeciliEtiketPPL = etiketler_[2]->text().trimmed();
}
