/*
 * Builds a shipment's detail lists, totals and mail. MailDosyasiHazirla writes the export list to
 * a temporary .XLS, keeps a copy under the program folder and returns the temporary path.
 * SevkMaili then takes that path as ekDosya. Both build the same firma_sevkNo.xls name with
 * DosyaAdiParcasi.
 */
#include "sevkdetayi.h"

#include "core/export/xlsyazici.h"
#include "core/util/dosya.h"
#include "core/util/metin.h"
#include "core/util/sayibicimi.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>

namespace SevkDetayi {

std::optional<SevkMusterisi> MusteriEslestir(const QList<SevkMusterisi>& musteriler,
                                             const QString& firma) {
    // An empty name would prefix-match every customer, so it matches none. Otherwise the first
    // customer in list order whose name starts with it wins.
    if (firma.isEmpty())
        return std::nullopt;
    for (const SevkMusterisi& m : musteriler)
        if (m.ad.startsWith(firma))
            return m;
    return std::nullopt;
}

Toplamlar ToplamlariHesapla(const QList<SevkDetaySatiri>& satirlar) {
    double metraj = 0;
    double kupon = 0;
    for (const SevkDetaySatiri& r : satirlar) {
        metraj += r.metraj;
        kupon += r.kupon.toDouble();
    }
    // Kupon is rounded to a whole number: kupons 3 and 4.6 give "8".
    return {QString::number(metraj, 'f', 2), QString::number(std::round(kupon), 'f', 0),
            QString::number(satirlar.size())};
}

bool EtiketYazicisiMi(const QString& yazici, const QString& etiketYazicisi) {
    // An empty label printer name never matches, since every name contains the empty string.
    return !etiketYazicisi.isEmpty() && yazici.contains(etiketYazicisi);
}

QString MailAdresiSorunu(const QString& adres) {
    if (adres.isEmpty())
        return QStringLiteral("KAYITLI MAIL ADRESI YOK");
    if (!kt::EpostaGecerli(adres))
        return QStringLiteral("MAIL ADRESI YOK veya HATALI");
    return {};
}

kt::DisaAktarimTablosu DisaAktarimListesi(const QList<SevkDetaySatiri>& satirlar, bool kgGizli) {
    QList<SevkDetaySatiri> sirali = satirlar;
    // A stable sort, so rows with the same no keep their input order.
    std::stable_sort(
        sirali.begin(), sirali.end(),
        [](const SevkDetaySatiri& a, const SevkDetaySatiri& b) { return a.no < b.no; });
    double metraj = 0;
    double kupon = 0;
    double kg = 0;
    kt::DisaAktarimTablosu t;
    t.basliklar = {QStringLiteral("No"), QStringLiteral("Metraj"), QStringLiteral("Kupon")};
    if (!kgGizli)
        t.basliklar << QStringLiteral("Kg");
    t.basliklar << QStringLiteral("Barkod") << QStringLiteral("Desen") << QStringLiteral("Varyant");
    for (const SevkDetaySatiri& r : sirali) {
        metraj += r.metraj;
        kupon += r.kupon.toDouble();
        kg += r.kg;
        // Cells show the formatted texts, while the totals add up the numeric fields.
        QVariantList h{r.no, r.metrajMetni, r.kupon};
        if (!kgGizli)
            h << r.kgMetni;
        h << r.barkod << r.desen << r.varyant;
        t.satirlar.append(h);
    }
    // The footer lines up with the captions, so the count lands under Barkod whether or not the Kg
    // column is there.
    t.altBilgi = {QStringLiteral("Toplam :"), kt::SayiBicimle(metraj, QStringLiteral("#.## Mt")),
                  kt::SayiBicimle(kupon, QStringLiteral("# Kupon"))};
    if (!kgGizli)
        t.altBilgi << kt::SayiBicimle(kg, QStringLiteral("#.## Kg"));
    t.altBilgi << kt::SayiBicimle(double(sirali.size()), QStringLiteral("# Adet"));
    return t;
}

kt::DisaAktarimTablosu TopIzgarasi(const QList<SevkDetaySatiri>& satirlar) {
    kt::DisaAktarimTablosu t;
    t.basliklar = {QStringLiteral("Nm"),    QStringLiteral("Metraj"),  QStringLiteral("Kupon"),
                   QStringLiteral("Desen"), QStringLiteral("Varyant"), QStringLiteral("Barkod"),
                   QStringLiteral("Kg.")};
    int no = 0;
    // Running numbers start at 1 and follow the given order; rows are not sorted by no.
    for (const SevkDetaySatiri& r : satirlar)
        t.satirlar.append({QString::number(++no), QString::number(r.metraj, 'f', 2), r.kupon,
                           r.desen, r.varyant, r.barkod, QString::number(r.kg, 'f', 2)});
    return t;
}

QString DosyaAdiParcasi(const QString& metin) {
    QString m = metin.trimmed();
    // Path separators, colons and control characters become '_' so the text can sit in a file
    // name: " A/B:1 " gives "A_B_1".
    for (QChar& c : m)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20)
            c = u'_';
    return m;
}

std::optional<QString> MailDosyasiHazirla(const QList<SevkDetaySatiri>& satirlar, bool kgGizli,
                                          const QString& programKlasoru, const QString& firma,
                                          const QString& sevkNo, QString& hata) {
    const QString gecici = kt::GeciciDosyaAdi(QStringLiteral(".XLS"));
    if (gecici.isEmpty()) {
        hata = QStringLiteral("Geçici klasöre yazılamıyor: ") + kt::GeciciKlasor();
        return std::nullopt;
    }
    kt::XlsYazici yazici;
    if (!yazici.yaz(DisaAktarimListesi(satirlar, kgGizli), gecici)) {
        hata = yazici.hata();
        return std::nullopt;
    }
    const QDir sevk(QDir(programKlasoru).filePath(QStringLiteral("Sevk")));
    const QString kopya = sevk.filePath(DosyaAdiParcasi(firma) + u'_' + DosyaAdiParcasi(sevkNo) +
                                        QStringLiteral(".xls"));
    // The copy of an earlier preparation of the same shipment is replaced.
    if (!QDir().mkpath(sevk.path()) || (QFile::exists(kopya) && !QFile::remove(kopya)) ||
        !QFile::copy(gecici, kopya)) {
        // Reached when the folder cannot be made, an earlier copy cannot be removed, or the copy
        // fails. QFile::copy does not overwrite, which is why the removal comes first.
        hata = QStringLiteral("Dosya kopyalanamadı: ") + kopya;
        return std::nullopt;
    }
    // The temporary file, not the copy, is returned as the attachment path.
    return gecici;
}

SmtpGonderici::Mesaj SevkMaili(const Ayarlar& ayarlar, const QString& firma, const QString& sevkNo,
                               const QString& alici, const QString& ekDosya) {
    SmtpGonderici::Mesaj m;
    m.sunucu = ayarlar.MailHost;
    m.kullanici = ayarlar.MailKimlik;
    m.sifre = ayarlar.MailSifre;
    m.gonderen = ayarlar.MailAtan;
    m.alicilar = {alici};
    m.kopyalar = SmtpGonderici::AdresleriAyir(ayarlar.MailCC);
    // A blank configured subject falls back to "<firma> Sevk No : <sevkNo>".
    m.konu = ayarlar.MailKonu.trimmed().isEmpty()
                 ? firma.trimmed() + QStringLiteral(" Sevk No : ") + sevkNo.trimmed()
                 : ayarlar.MailKonu;
    QStringList satirlar(ayarlar.MailYazi.begin(), ayarlar.MailYazi.end());
    // Trailing blank lines are dropped before the lines are joined with CRLF.
    while (!satirlar.isEmpty() && satirlar.last().trimmed().isEmpty())
        satirlar.removeLast();
    m.govde = satirlar.join(QStringLiteral("\r\n"));
    m.ekDosya = ekDosya;
    m.ekAdi = DosyaAdiParcasi(firma) + u'_' + DosyaAdiParcasi(sevkNo) + QStringLiteral(".xls");
    return m;
}

} // namespace SevkDetayi
