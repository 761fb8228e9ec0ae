#include "girisdenetleyici.h"

#include "anapencere.h"
#include "core/admin/sifreozeti.h"
#include "core/db/kayitdene.h"
#include "core/db/veritabani.h"
#include "core/util/hatabildirimi.h"
#include "core/util/surec.h"
#include "ilkkullanicipenceresi.h"
#include "ui/widgets/sescal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

template <typename T> T* parca(AnaPencere& form, const char* ad) {
    T* w = form.findChild<T*>(QLatin1String(ad));
    Q_ASSERT(w);
    return w;
}

void renkVer(QWidget* w, QPalette::ColorRole rol, const QColor& renk) {
    QPalette p = w->palette();
    p.setColor(rol, renk);
    w->setPalette(p);
}

} // namespace

GirisDenetleyici::GirisDenetleyici(AnaPencere& form, Veritabani& vt, UygulamaBaglami& baglam)
    : QObject(&form), form_(form), vt_(vt), baglam_(baglam), yonetici_(vt, baglam.ayarlar),
      sonlandir_([this] { kt::ProgramSonlandir(baglam_.programAdi); }),
      sifre_(parca<QLineEdit>(form, "edtSifre")), etiket_(parca<QLabel>(form, "lblGiris")),
      // In the order of the rights P0..P4.
      dugmeler_{parca<QPushButton>(form, "btnAdmin"), parca<QPushButton>(form, "btnPlanlama"),
                parca<QPushButton>(form, "btnSevkiyat"), parca<QPushButton>(form, "btnRaporlama"),
                parca<QPushButton>(form, "btnMetreMakina")} {
    connect(&form, &AnaPencere::girisIstendi, this, &GirisDenetleyici::girisYap);
    connect(&form, &AnaPencere::cikisIstendi, this, &GirisDenetleyici::cikisYap);
}

void GirisDenetleyici::ilkKullaniciyiSor() {
    if (!vt_.acikMi())
        return;
    KullaniciDeposu depo(vt_, SifreOzeti::anahtarCoz(baglam_.ayarlar.GirisAnahtari));
    bool var = true;
    if (!kt::KayitDene([&] { var = depo.kullaniciVarMi(); }) || var)
        return;
    const std::optional<IlkKullaniciPenceresi::Sonuc> ilk = IlkKullaniciPenceresi::sor(&form_);
    if (!ilk)
        return;
    Yetkiler hepsi;
    hepsi.fill(true);
    kt::KayitDene([&] { depo.kaydet(ilk->ad, ilk->sifre, hepsi); });
}

void GirisDenetleyici::girisYap(const QString& sifre) {
    if (sifre.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    GirisSonucu s;
    bool okundu = false;
    if (vt_.acikMi()) {
        okundu = kt::KayitDene([&] { s = yonetici_.girisYap(sifre); });
    } else {
        // Without a database only the master entries work; anything else is no
        // wrong password: say why no login can work instead of doing nothing.
        try {
            s = yonetici_.girisYap(sifre);
            okundu = true;
        } catch (const VeritabaniHatasi& e) {
            sifre_->clear();
            kt::HataBildir(QStringLiteral("HATA"), QString::fromUtf8(e.what()),
                           QStringLiteral("VERİTABANI AÇILAMADI"), 20);
        }
    }
    QApplication::restoreOverrideCursor();
    if (!okundu)
        return; // the typed password stays for another try

    if (s.durum != GirisSonucu::Durum::Girdi) {
        yanlisSifre(s);
        return;
    }
    baglam_.kullaniciAdi = s.kullaniciAdi;
    form_.setGirisDurumu(AnaPencere::GirisDurumu::Girdi);
    dugmeleriAyarla(s.yetkiler);
    renkVer(etiket_, QPalette::WindowText, s.master ? Qt::red : Qt::black);
    etiket_->setText(s.etiket);
    etiket_->setAlignment(Qt::AlignCenter);
    kt::SesCal(QStringLiteral("SOUND"));
    sifre_->clear();
    // The user is in whatever the counter does: a failure is logged and told,
    // and the shipment screen takes the number itself when it opens.
    kt::KayitDene([this] {
        if (const std::optional<qint64> no = yonetici_.siradakiSevkNo(baglam_.siradakiSevkNo))
            baglam_.siradakiSevkNo = *no;
    });
}

void GirisDenetleyici::yanlisSifre(const GirisSonucu& s) {
    if (!dur_) {
        dur_ = new ZamanliBildirim(&form_);
        dur_->setBaslik(QStringLiteral("STOP"));
        dur_->setTur(ZamanliBildirim::MesajTuru::Hata);
        dur_->setOrtali(false);
        dur_->setKonum(QPoint(10, 50));
        dur_->setGosterimSuresi(kDurSuresiMs);
        dur_->setYaziBoyutu(14);
        dur_->setModal(true);
        // The box stays red while the STOP box is up.
        connect(dur_, &ZamanliBildirim::kapandi, sifre_,
                [kutu = sifre_] { renkVer(kutu, QPalette::Base, Qt::white); });
    }
    dur_->setMesaj(s.hataMetni);
    if (!vt_.sqliteMi())
        renkVer(sifre_, QPalette::Base, Qt::red);
    dur_->goster();
    sifre_->clear();
    if (s.durum == GirisSonucu::Durum::Sonlandir) {
        sonlandir_();
        return;
    }
    sifre_->setFocus();
}

void GirisDenetleyici::cikisYap() {
    form_.setGirisDurumu(AnaPencere::GirisDurumu::Bos);
    dugmeleriAyarla({});
    renkVer(etiket_, QPalette::WindowText, Qt::black);
    etiket_->setText(AnaPencere::GirisMetni);
}

void GirisDenetleyici::dugmeleriAyarla(const Yetkiler& yetkiler) {
    for (size_t i = 0; i < dugmeler_.size(); ++i)
        dugmeler_[i]->setEnabled(yetkiler[i]);
}
