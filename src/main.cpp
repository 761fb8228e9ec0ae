#include "core/admin/sifreozeti.h"
#include "core/app/agdurumu.h"
#include "core/app/programacilisi.h"
#include "core/app/tekornek.h"
#include "core/config/uygulamabaglami.h"
#include "core/util/bekle.h"
#include "core/util/programklasoru.h"
#include "ui/app/anapencere.h"
#include "ui/app/girisdenetleyici.h"
#include "ui/app/tasiyicipencere.h"
#include "ui/app/uygulama.h"
#include "ui/widgets/bildirimgosterici.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QDate>
#include <QTextStream>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// One line of standard input; typed at a terminal it is asked for and not echoed.
QString KoduOku() {
    QTextStream giris(stdin);
#ifdef Q_OS_UNIX
    termios eski{};
    if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &eski) == 0) {
        QTextStream soru(stderr);
        soru << "Kod: " << Qt::flush;
        termios sessiz = eski;
        sessiz.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &sessiz);
        const QString satir = giris.readLine();
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &eski);
        soru << Qt::endl;
        return satir;
    }
#endif
    return giris.readLine();
}

// The code comes only as one line on standard input: an argument would stay
// in the shell history and show in the process list.
int SifreOzetiYazdir(int argc) {
    QTextStream hata(stderr);
    if (argc > 2) {
        hata << "Kullanım: KuponTakip --sifre-ozeti  (kod standart girişten okunur)" << Qt::endl;
        return 2;
    }
    QString metin = KoduOku();
    if (metin.endsWith(u'\r'))
        metin.chop(1);
    if (metin.isEmpty())
        return 1;
    QTextStream(stdout) << SifreOzeti::olustur(metin) << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Prints the hash of a code for the [Yonetim] settings and ends.
    if (argc >= 2 && qstrcmp(argv[1], "--sifre-ozeti") == 0)
        return SifreOzetiYazdir(argc);

    Uygulama uygulama(argc, argv);

    auto* anaEkran = new TasiyiciPencere;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    anaEkran->show();
    anaEkran->repaint();
    QApplication::processEvents();

    TekOrnek tekOrnek(kt::ProgramAdi());
    if (!tekOrnek.al()) {
        ZamanliBildirim* notice = anaEkran->vosDialog();
        notice->setOrtali(false);
        notice->setBaslik(QStringLiteral("HATA"));
        notice->setMesaj(QStringLiteral(" Program Çalisiyor .."));
        notice->setTur(ZamanliBildirim::MesajTuru::Hata);
        notice->goster();
        anaEkran->hide();
        QApplication::restoreOverrideCursor();
        kt::Bekle(1300);
        delete anaEkran;
        return 0;
    }

    // Notices raised by core code (a missing file, a failed save) slide up here,
    // one after another, once the action that raised them has returned.
    kt::BildirimGosterici bildirimler;

    // The start-up builds the context and opens the database before the
    // login window; the window shows what came of it.
    ProgramAcilisi acilis;
    UygulamaBaglami& baglam = acilis.baglam();
    uygulama.setBaglam(&baglam);
    acilis.calistir(kt::ProgramKlasoru(), kt::ProgramAdi(), QDate::currentDate(),
                    AgDurumu::internetVar(),
                    [&](const QString& soru) { return kt::Sor(anaEkran, baglam.urunAdi, soru); });
    AnaPencere anaForm(acilis, anaEkran);
    GirisDenetleyici giris(anaForm, *baglam.veritabani, baglam);
    QTimer::singleShot(0, &giris, &GirisDenetleyici::ilkKullaniciyiSor);

    anaEkran->repaint();
    QApplication::restoreOverrideCursor();
    anaForm.show();
    const int sonuc = QApplication::exec();
    uygulama.setBaglam(nullptr);
    delete anaEkran;
    return sonuc;
}
