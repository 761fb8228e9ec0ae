#include "sqlserverortami.h"

#include "core/db/udldosyasi.h"
#include "core/db/veritabani.h"
#include "kaynakklasoru.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// The run's own database: made before the first test, dropped after the last,
// so the tests see exactly what our scripts build on an empty database.
class SunucuTestVeritabani : public ::testing::Environment {
public:
    void SetUp() override {
        if (SqlServerOrtami::udlYolu().isEmpty())
            return;
        udl_ = UdlDosyasi::oku(SqlServerOrtami::udlYolu());
        if (!udl_.gecerliMi()) {
            hata_ = udl_.hata();
            return;
        }
        const QString ad =
            QStringLiteral("KuponTakipTest_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        if (!sunucudaCalistir(QStringLiteral("CREATE DATABASE [%1]").arg(ad), &hata_))
            return;
        ad_ = ad;
        Veritabani vt;
        if (!vt.sqlServerAc(udl_.veritabaniyla(ad_).odbcBaglantiMetni(), &hata_))
            return;
        // Twice: a second run must find everything in place and change nothing.
        for (int tur = 0; tur < 2 && hata_.isEmpty(); ++tur) {
            for (const char* betik : {"schema.sql", "indexes.sql"}) {
                if (!SqlServerOrtami::betikCalistir(vt, SqlServerOrtami::betikYolu(betik), &hata_))
                    break;
            }
        }
    }

    void TearDown() override {
        if (ad_.isEmpty())
            return;
        QString hata;
        if (!sunucudaCalistir(QStringLiteral("ALTER DATABASE [%1] SET SINGLE_USER WITH "
                                             "ROLLBACK IMMEDIATE; DROP DATABASE [%1]")
                                  .arg(ad_),
                              &hata))
            ADD_FAILURE() << "test database " << ad_.toStdString()
                          << " not dropped: " << hata.toStdString();
    }

    bool ac(Veritabani& vt, QString* hata) const {
        if (!hata_.isEmpty() || ad_.isEmpty()) {
            *hata = hata_.isEmpty() ? QStringLiteral("no test database on the server") : hata_;
            return false;
        }
        return vt.sqlServerAc(udl_.veritabaniyla(ad_).odbcBaglantiMetni(), hata);
    }

private:
    // On the database the data link file names, which the test database is not.
    bool sunucudaCalistir(const QString& komut, QString* hata) const {
        Veritabani vt;
        if (!vt.sqlServerAc(udl_.odbcBaglantiMetni(), hata))
            return false;
        QSqlQuery q(vt.baglanti());
        if (q.exec(komut))
            return true;
        *hata = q.lastError().text();
        return false;
    }

    UdlDosyasi udl_;
    QString ad_;
    QString hata_;
};

SunucuTestVeritabani* const kTestVeritabani = [] {
    auto* v = new SunucuTestVeritabani;
    ::testing::AddGlobalTestEnvironment(v);
    return v;
}();

} // namespace

namespace SqlServerOrtami {

QString udlYolu() {
    return qEnvironmentVariable("KUPONTAKIP_MSSQL_UDL");
}

bool ac(Veritabani& vt, QString* hata) {
    return kTestVeritabani->ac(vt, hata);
}

QString betikYolu(const QString& ad) {
    return QStringLiteral(KT_BETIK_KLASORU "/") + ad;
}

QStringList betikParcalari(const QString& betik) {
    static const QRegularExpression go(QStringLiteral("^[ \\t]*GO[ \\t]*\\r?$"),
                                       QRegularExpression::MultilineOption |
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList parcalar;
    for (const QString& p : betik.split(go)) {
        if (!p.trimmed().isEmpty())
            parcalar << p;
    }
    return parcalar;
}

bool betikCalistir(const Veritabani& vt, const QString& yol, QString* hata) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        *hata = yol + QStringLiteral(": ") + f.errorString();
        return false;
    }
    const QStringList parcalar = betikParcalari(QString::fromUtf8(f.readAll()));
    for (const QString& p : parcalar) {
        QSqlQuery q(vt.baglanti());
        if (!q.exec(p)) {
            *hata = yol + QStringLiteral(": ") + q.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace SqlServerOrtami

QString DegerMetni(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    default:
        return v.toString().trimmed();
    }
}
