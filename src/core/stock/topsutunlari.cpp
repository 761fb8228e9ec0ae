#include "topsutunlari.h"

#include "aktarimsatiri.h"
#include "stoksatiri.h"

#include <QDate>

namespace {

bool RakamMi(char c) {
    return c >= '0' && c <= '9';
}

int TarihParcasi(QByteArrayView m, qsizetype bas, qsizetype uzunluk) {
    int n = 0;
    for (qsizetype i = bas; i < bas + uzunluk; ++i)
        n = n * 10 + (m[i] - '0');
    return n;
}

} // namespace

TopSutunlari TopSutunlari::stokListesi(const std::array<QString, 6>& dataBasliklari) {
    QList<Sutun> s{{QStringLiteral("Id"), TopAlani::Id},
                   {QStringLiteral("Barkod"), TopAlani::Barkod},
                   {QStringLiteral("Metraj"), TopAlani::Metraj},
                   {QStringLiteral("Kg"), TopAlani::Kg},
                   {QStringLiteral("Musteri"), TopAlani::Musteri},
                   {QStringLiteral("Top no"), TopAlani::TopNo},
                   {QStringLiteral("Tarih"), TopAlani::Tarih}};
    for (int i = 0; i < 6; ++i)
        s << Sutun{dataBasliklari[size_t(i)], DataAlani(i)};
    s << Sutun{QStringLiteral("Saat"), TopAlani::Saat};
    return TopSutunlari(s);
}

TopSutunlari TopSutunlari::aktarim(const std::array<QString, 6>& dataBasliklari, bool secimSutunu) {
    QList<Sutun> s{{QStringLiteral("Num"), std::nullopt}};
    if (secimSutunu)
        s << Sutun{QStringLiteral("X"), std::nullopt};
    s << Sutun{QStringLiteral("Barkod"), TopAlani::Barkod}
      << Sutun{QStringLiteral("Top no"), TopAlani::TopNo}
      << Sutun{QStringLiteral("Metraj"), TopAlani::Metraj}
      << Sutun{QStringLiteral("Müşteri"), TopAlani::Musteri};
    for (int i = 0; i < 6; ++i)
        s << Sutun{dataBasliklari[size_t(i)], DataAlani(i)};
    s << Sutun{QStringLiteral("Mak No"), TopAlani::MakNo}
      << Sutun{QStringLiteral("Işlem"), TopAlani::Islem}
      << Sutun{QStringLiteral("Kg."), TopAlani::Kg}
      << Sutun{QStringLiteral("Tarih"), TopAlani::Tarih}
      << Sutun{QStringLiteral("Saat"), TopAlani::Saat};
    return TopSutunlari(s);
}

// The usual form is turned round without parsing: a filter or a grouping asks
// every row's date.
QString TopSutunlari::tarihMetni(QByteArrayView m) {
    const bool bicimli = m.size() == 10 && m[4] == '-' && m[7] == '-' && RakamMi(m[0]) &&
                         RakamMi(m[1]) && RakamMi(m[2]) && RakamMi(m[3]) && RakamMi(m[5]) &&
                         RakamMi(m[6]) && RakamMi(m[8]) && RakamMi(m[9]);
    if (bicimli) {
        if (!QDate(TarihParcasi(m, 0, 4), TarihParcasi(m, 5, 2), TarihParcasi(m, 8, 2)).isValid())
            return QString::fromLatin1(m);
        const char gosterilen[10] = {m[8], m[9], '.', m[5], m[6], '.', m[0], m[1], m[2], m[3]};
        return QString::fromLatin1(gosterilen, 10);
    }
    const QString tarih = QString::fromUtf8(m);
    const QDate d = QDate::fromString(tarih, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : tarih;
}

QStringList TopSutunlari::basliklar() const {
    QStringList b;
    for (const Sutun& s : sutunlar_)
        b << s.baslik;
    return b;
}

QVariant TopSutunlari::deger(const StokSatiri& r, int sutun) const {
    const std::optional<TopAlani> a = alan(sutun);
    if (!a)
        return {};
    if (*a == TopAlani::Id)
        return r.id;
    if (*a == TopAlani::Tarih)
        return tarihMetni(r.utf8(TopAlani::Tarih));
    return r.metin(*a);
}

QVariant TopSutunlari::hamDeger(const StokSatiri& r, int sutun) const {
    switch (alan(sutun).value_or(TopAlani::Id)) {
    case TopAlani::Metraj:
        return r.metraj;
    case TopAlani::Kg:
        return r.kg;
    case TopAlani::Tarih:
        return r.metin(TopAlani::Tarih);
    case TopAlani::TopNo: {
        const QString metin = r.metin(TopAlani::TopNo);
        bool sayi = false;
        const qlonglong no = metin.toLongLong(&sayi);
        return sayi ? QVariant(no) : QVariant(metin);
    }
    default:
        return deger(r, sutun);
    }
}

QVariant TopSutunlari::deger(const AktarimSatiri& r, int sutun) const {
    switch (alan(sutun).value_or(TopAlani::Id)) {
    case TopAlani::Id:
        return {};
    case TopAlani::Barkod:
        return r.barkod;
    case TopAlani::TopNo:
        return r.topNo;
    case TopAlani::Metraj:
        return r.metraj;
    case TopAlani::Kg:
        return r.kg;
    case TopAlani::Musteri:
        return r.musteri;
    case TopAlani::Islem:
        return r.islem;
    case TopAlani::Tarih:
        return r.tarih;
    case TopAlani::Saat:
        return r.saat;
    case TopAlani::MakNo:
        return r.makNo;
    default:
        return r.data[size_t(int(*alan(sutun)) - int(TopAlani::Data1))];
    }
}
