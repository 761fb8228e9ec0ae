#include "cppsozcuk.h"

#include <optional>

namespace {

class Okuyucu {
public:
    explicit Okuyucu(const QString& s) : s_(s) {}

    QList<CppSozcuk> hepsi() {
        QList<CppSozcuk> sonuc;
        while (i_ < s_.size()) {
            if (const std::optional<CppSozcuk> p = sonraki())
                sonuc.append(*p);
        }
        return sonuc;
    }

private:
    QChar at(qsizetype i) const { return i < s_.size() ? s_.at(i) : QChar(); }

    void ilerle(qsizetype n = 1) {
        for (qsizetype k = 0; k < n && i_ < s_.size(); ++k) {
            if (s_.at(i_++) == u'\n') {
                ++satir_;
                satirBasi_ = true;
            }
        }
    }

    void satirSonunaKadar() {
        while (i_ < s_.size() && at(i_) != u'\n')
            ilerle(at(i_) == u'\\' ? 2 : 1);
    }

    std::optional<CppSozcuk> sonraki() {
        const QChar c = at(i_);
        if (c.isSpace()) {
            ilerle();
            return std::nullopt;
        }
        const bool satirBasi = satirBasi_;
        satirBasi_ = false;
        if (c == u'#' && satirBasi) {
            satirSonunaKadar();
            return std::nullopt;
        }
        if (c == u'/' && at(i_ + 1) == u'/') {
            satirSonunaKadar();
            return std::nullopt;
        }
        if (c == u'/' && at(i_ + 1) == u'*') {
            while (i_ < s_.size() && !(at(i_) == u'*' && at(i_ + 1) == u'/'))
                ilerle();
            ilerle(2);
            return std::nullopt;
        }
        if (c == u'"')
            return metin();
        if (c == u'R' && at(i_ + 1) == u'"')
            return hamMetin();
        if (c == u'\'') {
            tirnaktanSonra(u'\'');
            return std::nullopt;
        }
        if (c.isLetterOrNumber() || c == u'_') {
            const int satir = satir_;
            const qsizetype bas = i_;
            while (at(i_).isLetterOrNumber() || at(i_) == u'_')
                ilerle();
            return CppSozcuk{CppSozcuk::Tur::Ad, s_.mid(bas, i_ - bas), satir};
        }
        ilerle();
        return CppSozcuk{CppSozcuk::Tur::Isaret, QString(c), satir_};
    }

    // Text up to the closing quote; \n and \t become what they stand for,
    // any other escaped character stands for itself.
    QString tirnaktanSonra(QChar kapanis) {
        QString m;
        ilerle();
        while (i_ < s_.size() && at(i_) != kapanis) {
            if (at(i_) == u'\\') {
                const QChar k = at(i_ + 1);
                m += k == u'n' ? QChar(u'\n') : k == u't' ? QChar(u'\t') : k;
                ilerle(2);
                continue;
            }
            m += at(i_);
            ilerle();
        }
        ilerle();
        return m;
    }

    CppSozcuk metin() {
        const int satir = satir_;
        return {CppSozcuk::Tur::Metin, tirnaktanSonra(u'"'), satir};
    }

    CppSozcuk hamMetin() {
        const int satir = satir_;
        ilerle(2);
        const qsizetype ac = s_.indexOf(u'(', i_);
        const QString son = u')' + s_.mid(i_, ac - i_) + u'"';
        const qsizetype bitis = s_.indexOf(son, ac);
        const QString m = s_.mid(ac + 1, bitis - ac - 1);
        ilerle(bitis + son.size() - i_);
        return {CppSozcuk::Tur::Metin, m, satir};
    }

    const QString& s_;
    qsizetype i_ = 0;
    int satir_ = 1;
    bool satirBasi_ = true;
};

} // namespace

QList<CppSozcuk> CppSozcukle(const QString& kaynak) {
    return Okuyucu(kaynak).hepsi();
}
