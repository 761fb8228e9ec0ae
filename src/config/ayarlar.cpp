#include "config/ayarlar.h"

#include "config/ayaralanlari.h"
#include "config/inidosya.h"
#include "config/karistirici.h"

#include <climits>

namespace {

class Okuyucu {
public:
    Okuyucu(const IniDosya& dosya, const QString& bolum) : dosya_(dosya), bolum_(bolum) {}

    // Text value; cut to enBoy characters when given; an empty value becomes bosIse
    // when given (a missing key reads as varsayilan, then the same rule applies).
    QString metin(const QString& anahtar, const QString& varsayilan, int enBoy = -1,
                  const QString& bosIse = {}) const {
        QString d = dosya_.deger(bolum_, anahtar).value_or(varsayilan);
        if (d.isEmpty() && !bosIse.isEmpty())
            d = bosIse;
        if (enBoy >= 0 && d.size() > enBoy)
            d.truncate(enBoy);
        return d;
    }

    qint64 tamsayi(const QString& anahtar, qint64 varsayilan) const {
        const auto d = dosya_.deger(bolum_, anahtar);
        if (!d)
            return varsayilan;
        bool tamam = false;
        const qint64 sayi = d->toLongLong(&tamam);
        return tamam ? sayi : varsayilan;
    }

    int kucukTamsayi(const QString& anahtar, int varsayilan) const {
        const qint64 sayi = tamsayi(anahtar, varsayilan);
        return sayi >= INT_MIN && sayi <= INT_MAX ? int(sayi) : varsayilan;
    }

    bool mantiksal(const QString& anahtar, bool varsayilan) const {
        return tamsayi(anahtar, varsayilan ? 1 : 0) != 0;
    }

    QString karisik(const QString& anahtar) const { return kt::Coz(metin(anahtar, {})); }

private:
    const IniDosya& dosya_;
    const QString& bolum_;
};

// A drive letter names no folder here; empty keeps the file in the program folder.
#ifdef Q_OS_WIN
const QString kVarsayilanNetYer = QStringLiteral("Z:\\Kupon\\v10");
#else
const QString kVarsayilanNetYer;
#endif

QString n(int i) {
    return QString::number(i);
}

namespace A = AyarAlanlari;

} // namespace

Ayarlar Ayarlar::oku(const IniDosya& dosya, const QString& pk) {
    Ayarlar a;
    {
        const Okuyucu o(dosya, Bolum::Ayar);
        a.BarPort = o.metin("BarPort", "Com3", 5);
        a.BarkodHiz = o.mantiksal("BarkodHiz", true);
        a.MetrePort = o.metin("MetrePort", "Com4", 5);
        a.TartiPort = o.metin("TartiPort", "Com5", 5);
        a.YaziciPort = o.metin("YaziciPort", "Com1", 5);
        a.YaziciWin = o.mantiksal("YaziciWin", false);
        a.SayacTip = o.metin("SayacTip", "Vos402", 20);
        a.SeciliEtiket = o.metin("SeciliEtiket", {}, -1, pk + "/Label/test.zvos");
        a.SeciliEtiketEPL = o.metin("SeciliEtiketEPL", {}, -1, pk + "/Label/test.evos");
        a.SeciliEtiketPPL = o.metin("SeciliEtiketPPL", {}, -1, pk + "/Label/test.pvos");
        a.RaporYazdir = o.mantiksal("RaporYazdir", true);
        a.SesVer = o.mantiksal("SesVer", true);
        a.Ex_Nokta = o.mantiksal("Ex_Nokta", true);
        a.Ex_Kg = o.mantiksal("Ex_Kg", true);
        a.NetYer = o.metin("NetYer", kVarsayilanNetYer);
        a.NetBool = o.mantiksal("NetBool", false);
    }
    a.VeriTabaniGenel = Okuyucu(dosya, Bolum::Kontrol).mantiksal("VeriTabaniGenel", true);
    {
        const Okuyucu o(dosya, Bolum::Sistem);
        a.Yedekleme = o.mantiksal("Yedekleme", true);
        a.lisankon = o.mantiksal("lisankon", false);
        a.BarkodTekil = o.mantiksal("BarkodTekil", true);
        a.BarIndexStr = o.metin("BarIndexStr", {});
        a.Fasoncu = o.mantiksal("Fasoncu", false);
        a.Sevkiyatci = o.mantiksal("Sevkiyatci", false);
        a.OtoRunPort = o.mantiksal("OtoRunPort", true);
        a.SayacVar = o.mantiksal("SayacVar", true);
        a.CekiListesi = o.mantiksal("CekiListesi", false);
        a.ExcelDuzgun = o.mantiksal("ExcelDuzgun", false);
        a.DataGuncel = o.mantiksal(A::DataGuncel.anahtar, false);
        a.KutularaKayit = o.mantiksal(A::KutularaKayit.anahtar, false);
    }
    {
        const Okuyucu o(dosya, Bolum::Prog);
        a.Gun = o.metin(A::Gun.anahtar, "7");
        a.GuncellemeAdresi = o.metin("GuncellemeAdresi", {});
        a.IndirmeSayfasi = o.metin("IndirmeSayfasi", {});
        a.DestekProgrami = o.metin("DestekProgrami", {}, -1, pk + "/alpemix.exe");
    }
    {
        const Okuyucu o(dosya, Bolum::Sayac);
        a.MakinaNo = o.kucukTamsayi("MakinaNo", 1);
        a.SevkNo = o.tamsayi("SevkNo", 0);
    }
    {
        const Okuyucu o(dosya, Bolum::Kopun);
        for (int i = 0; i < 4; ++i)
            a.Kopun[i] = o.kucukTamsayi(n(i + 1), i + 1);
    }
    {
        const Okuyucu o(dosya, Bolum::Yazici);
        a.Dil = o.kucukTamsayi("Dil", 1);
        a.EtiketYazicisi = o.metin("EtiketYazicisi", QStringLiteral("GC420"));
    }
    {
        const Okuyucu o(dosya, Bolum::Etiket);
        a.Baslik = o.metin(A::EtiketBaslik.anahtar, {});
        a.SabitEBaslik = o.mantiksal(A::SabitEBaslik.anahtar, false);
        a.BCiktiSayi = o.kucukTamsayi(A::BCiktiSayi.anahtar, 1);
        for (int i = 0; i < 9; ++i)
            a.Diz[i] = o.metin(A::Diz(i + 1).anahtar, {}, 50);
        for (int i = 0; i < 3; ++i)
            a.No_Sol_x[i] = o.kucukTamsayi(A::No_Sol_x(i + 1).anahtar, 0);
        for (int i = 0; i < 6; ++i)
            a.No_Sol[i] = o.kucukTamsayi(A::No_Sol(i + 1).anahtar, 0);
        a.Kaydirma = o.kucukTamsayi("Kaydirma", -1);
    }
    {
        const Okuyucu o(dosya, Bolum::Panel);
        for (int i = 0; i < 6; ++i)
            a.Sol[i] = o.metin(A::Sol(i + 1).anahtar, "Twst_" + n(i + 1), 40);
    }
    {
        const Okuyucu o(dosya, Bolum::Text);
        a.Text[0] = o.metin(A::Text(1).anahtar, "1");
        for (int i = 1; i < 8; ++i)
            a.Text[i] = o.metin(A::Text(i + 1).anahtar, " ");
    }
    a.YAZKg = Okuyucu(dosya, A::YAZKg.bolum).mantiksal(A::YAZKg.anahtar, false);
    {
        const Okuyucu o(dosya, Bolum::Sevk);
        a.SevkBaslik = o.metin("Baslik", "VOSKAR");
        a.SevkTarih = o.metin("Tarih", "10.01.2001");
        a.SevkSay = o.kucukTamsayi("SevkSay", 0);
    }
    {
        const Okuyucu o(dosya, Bolum::Ses);
        const QString ses = pk + "/SOUND/";
        a.S[0] = o.metin("S1", pk + "/2.WAV", -1, ses + "2.WAV");
        a.S[1] = o.metin("S2", {}, -1, ses + "CLAP.WAV");
        a.S[2] = o.metin("S3", {}, -1, ses + "Ghost.WAV");
        a.S[3] = o.metin("S4", pk + "/1.WAV", -1, ses + "1.WAV");
    }
    {
        const Okuyucu o(dosya, Bolum::Mail);
        a.MailHost = o.karisik("MailHost");
        a.MailKimlik = o.karisik("MailKimlik");
        a.MailSifre = o.karisik("MailSifre");
        a.MailAtan = o.karisik("MailAtan");
        a.MailKonu = o.metin("MailKonu", {});
        a.MailCC = o.metin("MailCC", {});
        a.MailDosya = o.metin("MailDosya", {});
        for (int i = 0; i < 5; ++i)
            a.MailYazi[i] = o.metin("MailYazi_" + n(i + 1), {});
    }
    {
        const Okuyucu o(dosya, Bolum::Portlar);
        for (int i = 0; i < 10; ++i)
            a.Com[i] = o.metin("Com" + n(i + 1), "/dev/ttyS" + n(i));
        a.LPT = o.metin("LPT", "/dev/lp0");
    }
    {
        const Okuyucu o(dosya, Bolum::Yonetim);
        a.MasterKod = o.metin("MasterKod", {});
        a.MasterKelime = o.metin("MasterKelime", {});
        a.YoneticiKod = o.metin("YoneticiKod", {});
        a.GirisAnahtari = o.metin("GirisAnahtari", {});
    }
    return a;
}

QString Ayarlar::veritabaniKlasoru(const QString& programKlasoru) const {
    return NetBool && !NetYer.trimmed().isEmpty() ? NetYer : programKlasoru;
}

QString Ayarlar::portYolu(const QString& portAdi) const {
    const QString ad = portAdi.trimmed();
    if (ad.compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0 ||
        ad.compare(QLatin1String("LPT1"), Qt::CaseInsensitive) == 0)
        return LPT;
    if (ad.startsWith(QLatin1String("Com"), Qt::CaseInsensitive)) {
        bool tamam = false;
        const int no = ad.mid(3).toInt(&tamam);
        if (tamam && no >= 1 && no <= int(Com.size()))
            return Com[no - 1];
    }
    return ad;
}
