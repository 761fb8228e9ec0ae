#include "tablotanimlari.h"

#include "sqlsozcuk.h"

namespace {

using TabloSozcukleri = QList<SqlSozcuk>;

bool tabloKisiti(const SqlSozcuk& s) {
    return s.ad("CONSTRAINT") || s.ad("PRIMARY") || s.ad("UNIQUE") || s.ad("CHECK") ||
           s.ad("FOREIGN") || s.ad("INDEX");
}

// "dbo.Stok", "[dbo].[Stok]" or "Stok": the last part; i moves past it.
QString nesneAdi(const TabloSozcukleri& s, qsizetype& i) {
    QString ad;
    while (i < s.size() && s[i].ad()) {
        ad = s[i++].metin;
        if (i + 1 < s.size() && s[i].isaret('.') && s[i + 1].ad())
            ++i;
        else
            break;
    }
    return ad;
}

// The parts of a parenthesised list at its own level; i starts at "(" and
// ends past the matching ")".
QList<TabloSozcukleri> parantezListesi(const TabloSozcukleri& s, qsizetype& i) {
    QList<TabloSozcukleri> parcalar(1);
    int derinlik = 0;
    for (; i < s.size(); ++i) {
        if (s[i].isaret('(') && derinlik++ == 0)
            continue;
        if (s[i].isaret(')') && --derinlik == 0) {
            ++i;
            break;
        }
        if (derinlik == 1 && s[i].isaret(','))
            parcalar.append(TabloSozcukleri());
        else
            parcalar.last().append(s[i]);
    }
    return parcalar;
}

TabloTanimlari::Sutun sutunOku(const TabloSozcukleri& p) {
    TabloTanimlari::Sutun s;
    s.ad = p[0].metin;
    if (p.size() > 1)
        s.tur = p[1].metin.toUpper();
    if (p.size() > 2 && p[2].isaret('(')) {
        for (qsizetype i = 2; i < p.size(); ++i) {
            s.tur += p[i].metin;
            if (p[i].isaret(')'))
                break;
        }
    }
    for (const SqlSozcuk& k : p) {
        s.varsayilanVar = s.varsayilanVar || k.ad("DEFAULT");
        s.kimlik = s.kimlik || k.ad("IDENTITY") || k.ad("AUTOINCREMENT");
    }
    return s;
}

TabloTanimlari::Tablo tabloOku(const TabloSozcukleri& s, qsizetype& i) {
    if (i + 2 < s.size() && s[i].ad("IF") && s[i + 1].ad("NOT") && s[i + 2].ad("EXISTS"))
        i += 3;
    TabloTanimlari::Tablo t;
    t.ad = nesneAdi(s, i);
    for (const TabloSozcukleri& p : parantezListesi(s, i)) {
        if (!p.isEmpty() && p[0].ad() && !tabloKisiti(p[0]))
            t.sutunlar.append(sutunOku(p));
    }
    return t;
}

TabloTanimlari::Indeks indeksOku(const TabloSozcukleri& s, qsizetype& i) {
    TabloTanimlari::Indeks x;
    x.ad = nesneAdi(s, i);
    if (i < s.size() && s[i].ad("ON"))
        ++i;
    x.tablo = nesneAdi(s, i);
    for (const TabloSozcukleri& p : parantezListesi(s, i)) {
        if (!p.isEmpty())
            x.sutunlar.append(p[0].metin);
    }
    return x;
}

} // namespace

const TabloTanimlari::Sutun* TabloTanimlari::Tablo::sutun(const QString& ad) const {
    for (const Sutun& s : sutunlar) {
        if (s.ad.compare(ad, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

const TabloTanimlari::Tablo* TabloTanimlari::tablo(const QString& ad) const {
    for (const Tablo& t : tablolar_) {
        if (t.ad.compare(ad, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

TabloTanimlari TabloTanimlari::coz(const QString& betik) {
    TabloTanimlari sonuc;
    const TabloSozcukleri s = SqlSozcukle(betik);
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        if (!s[i].ad("CREATE"))
            continue;
        qsizetype j = i + 1;
        while (j < s.size() &&
               (s[j].ad("UNIQUE") || s[j].ad("CLUSTERED") || s[j].ad("NONCLUSTERED")))
            ++j;
        if (j < s.size() && s[j].ad("TABLE")) {
            ++j;
            sonuc.tablolar_.append(tabloOku(s, j));
        } else if (j < s.size() && s[j].ad("INDEX")) {
            ++j;
            sonuc.indeksler_.append(indeksOku(s, j));
        }
        i = j - 1;
    }
    return sonuc;
}
