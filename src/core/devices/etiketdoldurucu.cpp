#include "etiketdoldurucu.h"

#include "core/config/ayarlar.h"

#include <vector>

namespace {

constexpr int DegerBoyu = 50;

// A line being filled: the template's own text and the values spliced into it,
// kept apart so that a value is never taken for a placeholder or a marker.
class DolanSatir {
public:
    explicit DolanSatir(const QString& sablonSatiri) : parcalar_{{sablonSatiri, false}} {}

    // Replaces the first occurrence in the template's text; true when there was one.
    bool degistir(QLatin1String yer, const QString& deger) {
        for (std::size_t i = 0; i < parcalar_.size(); ++i) {
            if (parcalar_[i].deger)
                continue;
            const qsizetype k = parcalar_[i].metin.indexOf(yer);
            if (k < 0)
                continue;
            const QString metin = parcalar_[i].metin;
            parcalar_[i] = {metin.left(k), false};
            parcalar_.insert(parcalar_.begin() + qsizetype(i) + 1,
                             {{deger, true}, {metin.mid(k + yer.size()), false}});
            return true;
        }
        return false;
    }

    bool sablondaVar(QLatin1String aranan) const { return sablonMetni().contains(aranan); }
    void bosalt() { parcalar_ = {{QString(), false}}; }

    QString metin() const {
        QString s;
        for (const Parca& p : parcalar_)
            s += p.metin;
        return s;
    }

private:
    struct Parca {
        QString metin;
        bool deger;
    };

    QString sablonMetni() const {
        QString s;
        for (const Parca& p : parcalar_)
            if (!p.deger)
                s += p.metin;
        return s;
    }

    std::vector<Parca> parcalar_;
};

// Turkish capitals: i is İ and ı is I, which no locale-free upper-casing gives.
QString TurkceBuyuk(const QString& metin) {
    QString s = metin;
    s.replace(QChar(u'i'), QChar(u'İ'));
    return s.toUpper();
}

QLatin1String Yer(const char* ad) {
    return QLatin1String(ad);
}

} // namespace

void EtiketGirdisi::ayarlariAl(const Ayarlar& ayarlar) {
    dizler = ayarlar.Diz;
    adlar = ayarlar.Sol;
    baslik = ayarlar.Baslik;
    sabitBaslik = ayarlar.SabitEBaslik;
    ciktiSayisi = ayarlar.BCiktiSayi;
    dil = EtiketSablonu::dilSec(ayarlar.Dil).value_or(EtiketDili::ZPL);
}

QString EtiketSlotDegeri(const EtiketGirdisi& g, int slot) {
    const QString& baslik = g.dizler[std::size_t(slot - 1)];
    if (baslik.trimmed().isEmpty())
        return {};
    QString deger;
    // The settings screen stores "Müşteri " and "Müşteri Desen Kod"; hand-edited
    // files may hold the short words. Both name the same source.
    if (baslik == QStringLiteral("Müşteri") || baslik == MusteriBasligi) {
        deger = g.musteri;
    } else if (baslik == QStringLiteral("İşlem") || baslik == DesenKodBasligi) {
        deger = g.desenKod;
    } else if (baslik == TopNoBasligi) {
        deger = QString::number(g.topNo);
    } else {
        for (std::size_t i = 0; i < g.adlar.size(); ++i) {
            if (baslik == g.adlar[i]) {
                deger = g.alanlar[i];
                break;
            }
        }
    }
    return deger.left(DegerBoyu);
}

QString EtiketDegeriniKoru(const QString& deger, EtiketDili dil) {
    const bool zpl = dil != EtiketDili::EPL;
    const bool epl = dil != EtiketDili::ZPL;
    QString sonuc;
    sonuc.reserve(deger.size());
    for (const QChar c : deger) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            sonuc += QLatin1Char(' '); // a line break would start a new command
        } else if (zpl && c == QLatin1Char('^')) {
            sonuc += QChar(0x02C6); // Windows-1254 0x88
        } else if (zpl && c == QLatin1Char('~')) {
            sonuc += QChar(0x02DC); // Windows-1254 0x98
        } else if (epl && (c == QLatin1Char('\\') || c == QLatin1Char('"'))) {
            sonuc += QLatin1Char('\\');
            sonuc += c;
        } else {
            sonuc += c;
        }
    }
    return sonuc;
}

EtiketSonucu EtiketDeiskenMi(const QStringList& sablon, const EtiketGirdisi& g) {
    static const char* const kVeriYerleri[] = {"{V01}", "{V02}", "{V03}", "{V04}",
                                               "{V05}", "{V06}", "{V07}", "{V08}",
                                               "{V09}", "{V10}", "{V11}", "{V12}"};
    static const char* const kIkiNoktaYerleri[] = {"{X1}", "{X2}", "{X3}", "{X4}", "{X5}", "{X6}"};

    std::array<QString, 6> degerler;
    for (int i = 0; i < 6; ++i)
        degerler[std::size_t(i)] = EtiketSlotDegeri(g, i + 1);
    const QString baslik = g.sabitBaslik ? g.baslik : TurkceBuyuk(g.musteri);
    const QString zaman = g.zaman.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    const auto koru = [&g](const QString& d) { return EtiketDegeriniKoru(d, g.dil); };

    EtiketSonucu sonuc;
    std::array<bool, 6> ikiNokta{};
    for (const QString& sablonSatiri : sablon) {
        DolanSatir satir(sablonSatiri);
        bool bosaltildi = false;
        if (sablonSatiri.contains(QLatin1Char('{'))) {
            if (satir.degistir(Yer("{V00}"), koru(baslik)))
                sonuc.baslikVar = true;
            for (std::size_t n = 0; n < 6; ++n) {
                const QString& slotBasligi = g.dizler[n];
                if (satir.degistir(Yer(kVeriYerleri[2 * n]), koru(slotBasligi)) &&
                    !slotBasligi.trimmed().isEmpty())
                    ikiNokta[n] = true; // stays set for later lines of this label
                satir.degistir(Yer(kVeriYerleri[2 * n + 1]), koru(degerler[n]));
            }
            satir.degistir(Yer("{V13}"), koru(g.barkod));
            satir.degistir(Yer("{V14}"), koru(g.metre));
            satir.degistir(Yer("{T1}"), koru(zaman));
            for (std::size_t n = 0; n < 6; ++n) {
                const QString deger = ikiNokta[n] ? QStringLiteral(":") : QString();
                if (satir.degistir(Yer(kIkiNoktaYerleri[n]), deger))
                    break; // one colon placeholder per line
            }
            if (!g.kgYaz && satir.sablondaVar(Yer("{Kg}"))) {
                bosaltildi = true;
            } else {
                satir.degistir(Yer("{Kg}"), koru(g.kg.trimmed()));
                satir.degistir(Yer("{CS}"), QString::number(g.ciktiSayisi));
            }
        }
        if (!g.kgYaz && (satir.sablondaVar(Yer("AGIRLIK")) || satir.sablondaVar(Yer("\"kg\""))))
            bosaltildi = true;
        if (bosaltildi) {
            sonuc.satirlar.append(QString());
            continue;
        }
        if (satir.sablondaVar(Yer("^FX")))
            continue; // printer comment lines never leave the program
        sonuc.satirlar.append(satir.metin());
    }
    return sonuc;
}
