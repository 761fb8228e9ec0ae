// kt_etiket: turns a plain label template into the stored form the program
// loads, and back, so that a plant can make its own labels; draws a template
// filled with sample values, so it can be seen before labels are spent.
//   kt_etiket sifrele <plain> <out> [shift]
//   kt_etiket coz <stored> <out> [shift]
//   kt_etiket onizle <template> <out.png> [dpi] [--veri key=value]...
#include "core/devices/etiketciktiayari.h"
#include "core/devices/etiketonizleyici.h"
#include "core/devices/etiketornegi.h"
#include "core/devices/etiketsablonu.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <optional>

namespace {

int Kullanim() {
    std::fputs("Kullanim:\n"
               "  kt_etiket sifrele <duz dosya> <cikti> [kaydirma 0..255]\n"
               "  kt_etiket coz <sakli dosya> <cikti> [kaydirma 0..255]\n"
               "  kt_etiket onizle <sablon> <cikti.png> [dpi 203|300|600] [--veri ad=deger]...\n",
               stderr);
    return 2;
}

int Hata(const QString& metin) {
    std::fprintf(stderr, "kt_etiket: %s\n", qPrintable(metin));
    return 1;
}

std::optional<QByteArray> Oku(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

bool Yaz(const QString& yol, const QByteArray& veri) {
    QFile f(yol);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(veri) == veri.size();
}

// Templates are CR LF text; files edited on Linux come with bare LF.
QByteArray CrLf(const QByteArray& metin) {
    QByteArray s;
    s.reserve(metin.size() + metin.size() / 16);
    for (qsizetype i = 0; i < metin.size(); ++i) {
        if (metin[i] == '\n' && (i == 0 || metin[i - 1] != '\r'))
            s += '\r';
        s += metin[i];
    }
    return s;
}

// The language by the template's extension; a plain file by its content.
EtiketDili Dil(const QString& yol, const QStringList& satirlar) {
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    if (uzanti == QLatin1String("evos"))
        return EtiketDili::EPL;
    if (uzanti == QLatin1String("pvos"))
        return EtiketDili::PPL;
    if (uzanti == QLatin1String("zvos") || satirlar.join(QString()).contains(QLatin1String("^XA")))
        return EtiketDili::ZPL;
    return EtiketDili::EPL;
}

int Onizle(int argc, char** argv) {
    if (argc < 4)
        return Kullanim();
    const QString giris = QString::fromLocal8Bit(argv[2]);
    const QString cikis = QString::fromLocal8Bit(argv[3]);
    EtiketOnizlemeAyari ayar;
    QMap<QString, QString> degerler;
    for (int i = 4; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--veri") && i + 1 < argc) {
            const QString cift = QString::fromLocal8Bit(argv[++i]);
            const qsizetype esit = cift.indexOf(QLatin1Char('='));
            if (esit <= 0)
                return Kullanim();
            degerler.insert(cift.left(esit), cift.mid(esit + 1));
        } else if (arg == QLatin1String("203") || arg == QLatin1String("300") ||
                   arg == QLatin1String("600")) {
            ayar.dpi = arg.toInt();
        } else {
            // An unknown option or resolution, or --veri without its value.
            return Kullanim();
        }
    }
    const EtiketSablonu sablon = EtiketSablonu::metinDosyasiYukle(giris);
    if (!sablon.tamam())
        return Hata(sablon.hataMetni() + QStringLiteral(": ") + giris);
    ayar.dil = Dil(giris, sablon.satirlar());
    const EtiketGirdisi girdi =
        EtiketOrnegi::girdi(EtiketCiktiAyari{}, ayar.dil, QDateTime::currentDateTime());
    const EtiketOnizlemesi o =
        EtiketOnizleyici::ciz(EtiketOrnegi::doldur(sablon.satirlar(), girdi, degerler), ayar);
    for (const QString& uyari : o.uyarilar)
        std::fprintf(stderr, "kt_etiket: uyari: %s\n", qPrintable(uyari));
    if (!o.resim.save(cikis, "PNG"))
        return Hata(QStringLiteral("yazilamadi: ") + cikis);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && qstrcmp(argv[1], "onizle") == 0) {
        // Fonts need a GUI application; no window is opened.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication uygulama(argc, argv);
        return Onizle(argc, argv);
    }
    if (argc < 4 || argc > 5)
        return Kullanim();
    const QString komut = QString::fromLocal8Bit(argv[1]);
    const QString giris = QString::fromLocal8Bit(argv[2]);
    const QString cikis = QString::fromLocal8Bit(argv[3]);
    std::optional<int> kaydirma;
    if (argc == 5) {
        bool tamam = false;
        const int k = QString::fromLocal8Bit(argv[4]).toInt(&tamam);
        if (!tamam || k < 0 || k > 255)
            return Kullanim();
        kaydirma = k;
    }
    const std::optional<QByteArray> veri = Oku(giris);
    if (!veri)
        return Hata(QStringLiteral("okunamadi: ") + giris);

    QByteArray sonuc;
    if (komut == QLatin1String("sifrele")) {
        // Without the heading placeholder the program would not load the file.
        if (!veri->contains(EtiketSablonu::BaslikYeri))
            return Hata(QStringLiteral("sablonda {V00} yok: program bu etiketi yuklemez"));
        sonuc = EtiketSablonu::sifrele(CrLf(*veri),
                                       kaydirma.value_or(EtiketSablonu::VarsayilanKaydirma));
    } else if (komut == QLatin1String("coz")) {
        if (!kaydirma)
            kaydirma = EtiketSablonu::kaydirmaBul(*veri);
        if (!kaydirma)
            return Hata(QStringLiteral("hicbir kaydirma {V00} iceren bir metin vermiyor"));
        sonuc = EtiketSablonu::desifrele(*veri, *kaydirma);
    } else {
        return Kullanim();
    }
    if (!Yaz(cikis, sonuc))
        return Hata(QStringLiteral("yazilamadi: ") + cikis);
    return 0;
}
