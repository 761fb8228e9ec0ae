#include "yonetimdeposu.h"

#include "core/db/islem.h"
#include "core/db/veritabani.h"

#include <QFile>
#include <QStringList>

qint64 YonetimDeposu::siradakiTopNo() const {
    QSqlQuery q = vt_.calistir(Deyim{
        .sqlite = QStringLiteral(" SELECT ifnull(Max(ifnull(TopNo,0))+1,1) AS SayT FROM Stok"),
        .sqlServer =
            QStringLiteral(" SELECT isnull(Max(isnull(TopNo,0))+1,1) AS SayT FROM dbo.Stok"),
        .postgreSql =
            QStringLiteral(" SELECT coalesce(Max(coalesce(TopNo,0))+1,1) AS SayT FROM Stok"),
    });
    return q.next() ? q.value(0).toLongLong() : 1;
}

void YonetimDeposu::tablolariBosalt(const QStringList& tablolar) {
    {
        Islem islem(vt_, Islem::Kip::YazmaKilidi);
        for (const QString& tablo : tablolar)
            vt_.calistir(QStringLiteral("DELETE FROM ") + tablo);
        islem.commit();
    }
    duzenle();
}

void YonetimDeposu::stokSifirla() {
    tablolariBosalt({QStringLiteral("Stok")});
}

void YonetimDeposu::sevkSifirla() {
    tablolariBosalt({QStringLiteral("Sevk"), QStringLiteral("DetaySevk")});
}

void YonetimDeposu::cariSifirla() {
    tablolariBosalt({QStringLiteral("MCari")});
}

void YonetimDeposu::herseyiSifirla() {
    tablolariBosalt({QStringLiteral("Sevk"), QStringLiteral("DetaySevk"), QStringLiteral("Temp"),
                     QStringLiteral("Stok"), QStringLiteral("ListData"), QStringLiteral("MCari")});
}

void YonetimDeposu::duzenle() {
    // Outside any transaction: SQLite cannot compact inside one.
    vt_.calistir(QStringLiteral("VACUUM"));
}

bool YonetimDeposu::dosyayiSil(Veritabani& vt, const QString& dosya) {
    vt.kapat();
    QFile::remove(dosya + QStringLiteral("-journal"));
    QFile::remove(dosya);
    return !QFile::exists(dosya);
}
