#include "sqlsozcuk.h"

namespace {

class SqlOkuyucu {
public:
    explicit SqlOkuyucu(const QString& s) : s_(s) {}

    QList<SqlSozcuk> hepsi() {
        QList<SqlSozcuk> sonuc;
        while (bosluklariAtla())
            sonuc.append(sonraki());
        return sonuc;
    }

private:
    QChar at(qsizetype i) const { return i < s_.size() ? s_.at(i) : QChar(); }

    bool yerTutucuMu(qsizetype i) const { return at(i) == u'%' && at(i + 1).isDigit(); }
    bool adBaslangici(qsizetype i) const {
        return at(i).isLetter() || at(i) == u'_' || at(i) == u'#' || yerTutucuMu(i);
    }
    bool adDevami(qsizetype i) const { return adBaslangici(i) || at(i).isDigit() || at(i) == u'$'; }

    // Skips white space and comments; false at the end of the text.
    bool bosluklariAtla() {
        while (i_ < s_.size()) {
            if (at(i_).isSpace()) {
                ++i_;
            } else if (at(i_) == u'-' && at(i_ + 1) == u'-') {
                while (i_ < s_.size() && at(i_) != u'\n')
                    ++i_;
            } else if (at(i_) == u'/' && at(i_ + 1) == u'*') {
                const qsizetype son = s_.indexOf(QStringLiteral("*/"), i_ + 2);
                i_ = son < 0 ? s_.size() : son + 2;
            } else {
                return true;
            }
        }
        return false;
    }

    // Text up to the closing character, which is written twice inside.
    QString kapanana(QChar kapanis) {
        QString metin;
        ++i_;
        while (i_ < s_.size()) {
            if (at(i_) == kapanis) {
                if (at(i_ + 1) != kapanis) {
                    ++i_;
                    break;
                }
                ++i_;
            }
            metin += at(i_++);
        }
        return metin;
    }

    SqlSozcuk sonraki() {
        const QChar c = at(i_);
        if ((c == u'N' || c == u'n') && at(i_ + 1) == u'\'') {
            ++i_;
            return {SqlSozcuk::Tur::Metin, kapanana(u'\'')};
        }
        if (c == u'\'')
            return {SqlSozcuk::Tur::Metin, kapanana(u'\'')};
        if (c == u'[')
            return {SqlSozcuk::Tur::Ad, kapanana(u']')};
        if (c == u'"')
            return {SqlSozcuk::Tur::Ad, kapanana(u'"')};
        if (c == u'@')
            return {SqlSozcuk::Tur::Degisken,
                    parca([this](qsizetype i) { return at(i) == u'@' || adDevami(i); })};
        if (adBaslangici(i_))
            return {SqlSozcuk::Tur::Ad, parca([this](qsizetype i) { return adDevami(i); })};
        if (c.isDigit())
            return {SqlSozcuk::Tur::Sayi,
                    parca([this](qsizetype i) { return at(i).isDigit() || at(i) == u'.'; })};
        ++i_;
        return {SqlSozcuk::Tur::Isaret, QString(c)};
    }

    template <typename F> QString parca(F devamMi) {
        const qsizetype bas = i_;
        do {
            i_ += yerTutucuMu(i_) ? 2 : 1;
        } while (i_ < s_.size() && devamMi(i_));
        return s_.mid(bas, i_ - bas);
    }

    const QString& s_;
    qsizetype i_ = 0;
};

} // namespace

QList<SqlSozcuk> SqlSozcukle(const QString& sql) {
    return SqlOkuyucu(sql).hepsi();
}
