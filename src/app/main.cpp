#include "app/anaekran.h"
#include "app/form1.h"
#include "app/tekornek.h"
#include "app/uygulama.h"
#include "app/uygulamabaglami.h"
#include "util/bildirim.h"
#include "util/mesajgoster.h"
#include "util/surec.h"
#include "util/vos_dialog.h"
#include "util/voskarpanel.h"

int main(int argc, char** argv) {
    Uygulama uygulama(argc, argv);

    auto* anaEkran = new TAnaEkran;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    anaEkran->show();
    anaEkran->repaint();
    QApplication::processEvents();

    TekOrnek tekOrnek(kt::ProgramAdi());
    if (!tekOrnek.al()) {
        TVos_Dialog* notice = anaEkran->vosDialog();
        notice->setOrtali(false);
        notice->setBaslik(QStringLiteral("HATA"));
        notice->setMesaj(QStringLiteral(" Program Çalisiyor .."));
        notice->setTur(TVos_Dialog::MesajTuru::Hata);
        notice->Goster();
        anaEkran->hide();
        QApplication::restoreOverrideCursor();
        kt::Bekle(1300);
        delete anaEkran;
        return 0;
    }

    // Notices raised by core code (a missing file, a blank command) slide up here.
    QObject::connect(&kt::Bildirim::merkez(), &kt::Bildirim::bildirimIstendi, &uygulama,
                     [](const QString& baslik, const QString& metin, const QColor& renk, int sure) {
                         kt::MesajGoster(baslik, metin, renk, !baslik.isEmpty(), sure);
                     });

    UygulamaBaglami baglam;
    uygulama.setBaglam(&baglam);
    TForm1 anaForm(baglam, anaEkran);
    TVoskarPanel bekleyinPaneli;

    anaEkran->repaint();
    QApplication::restoreOverrideCursor();
    anaForm.show();
    const int sonuc = QApplication::exec();
    uygulama.setBaglam(nullptr);
    delete anaEkran;
    return sonuc;
}
