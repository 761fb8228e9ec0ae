#include "kaynaksql.h"

#include "cppsozcuk.h"

#include <QRegularExpression>

namespace {

// Collects the SQL literals of one C++ statement at a time.
class Toplayici {
public:
    explicit Toplayici(QList<KaynakSql::Komut>* hedef) : hedef_(hedef) {}

    void metin(const CppSozcuk& p, int birim) {
        if (acik_ && !araVar_) {
            komut_.sql += p.metin; // "a" "b"
        } else if (acik_ && arti_) {
            komut_.sql += QStringLiteral(" ? ") + p.metin; // "a" + x + "b"
        } else if (KaynakSql::sqlBaslangiciMi(p.metin)) {
            if (komut_.sql.isEmpty())
                komut_ = {p.satir, p.metin, birim};
            else
                komut_.sql += u' ' + p.metin; // the other dialect's form
            acik_ = true;
        } else {
            acik_ = false; // a literal of another kind: not SQL text
        }
        araVar_ = false;
        arti_ = false;
    }

    // "+" joins the next literal to the text; a "," after it starts another
    // argument ("a" + x, "b"), whose literal stands on its own.
    void baska(const CppSozcuk& p) {
        araVar_ = true;
        if (p.tur == CppSozcuk::Tur::Isaret && p.metin == u"+")
            arti_ = true;
        else if (p.tur == CppSozcuk::Tur::Isaret && p.metin == u",")
            arti_ = false;
    }

    void bitir() {
        if (!komut_.sql.isEmpty())
            hedef_->append(komut_);
        komut_ = {};
        acik_ = araVar_ = arti_ = false;
    }

private:
    QList<KaynakSql::Komut>* hedef_;
    KaynakSql::Komut komut_;
    bool acik_ = false;
    bool araVar_ = false;
    bool arti_ = false;
};

} // namespace

bool KaynakSql::sqlBaslangiciMi(const QString& metin) {
    static const QRegularExpression bas(
        QStringLiteral("^\\s*(select|insert|update|delete|where|and|set|order|values|from)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return bas.match(metin).hasMatch();
}

QList<KaynakSql::Komut> KaynakSql::tara(const QString& kaynak) {
    QList<Komut> sonuc;
    Toplayici toplayici(&sonuc);
    const QList<CppSozcuk> parcalar = CppSozcukle(kaynak);
    int derinlik = 0;
    int birimDerinligi = -1;
    int birim = 0;
    int sonBirim = 0;
    bool adAlaniVar = false; // "namespace" since the last ; { }
    for (const CppSozcuk& p : parcalar) {
        if (p.tur == CppSozcuk::Tur::Metin) {
            toplayici.metin(p, birim);
            continue;
        }
        if (p.tur == CppSozcuk::Tur::Ad && p.metin == u"namespace")
            adAlaniVar = true;
        toplayici.baska(p);
        if (p.tur != CppSozcuk::Tur::Isaret)
            continue;
        if (p.metin == u";") {
            toplayici.bitir();
            adAlaniVar = false;
        } else if (p.metin == u"{") {
            if (birimDerinligi < 0 && !adAlaniVar) {
                toplayici.bitir();
                birimDerinligi = derinlik;
                birim = ++sonBirim;
            }
            ++derinlik;
            adAlaniVar = false;
        } else if (p.metin == u"}") {
            --derinlik;
            if (derinlik == birimDerinligi) {
                toplayici.bitir();
                birimDerinligi = -1;
                birim = 0;
            }
            adAlaniVar = false;
        }
    }
    toplayici.bitir();
    return sonuc;
}
