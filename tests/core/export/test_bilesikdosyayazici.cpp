#include "core/export/bilesikdosyayazici.h"
#include "pythonokuyucu.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

using kt::BilesikDosyaYazici;

namespace {

// xlrd's own compound file reader finds the stream by name and follows its
// sector chains; it reports what it finds odd as warnings.
const char* const CompdocBetigi = R"(
import hashlib, io, json, sys
from xlrd import compdoc
with open(sys.argv[1], "rb") as f:
    data = f.read()
log = io.StringIO()
doc = compdoc.CompDoc(data, logfile=log)
stream = doc.get_named_stream("Workbook")
print(json.dumps({"warnings": log.getvalue(), "fileSize": len(data), "size": len(stream),
                  "sha256": hashlib.sha256(stream).hexdigest()}))
)";

class BilesikDosyaTest : public ::testing::TestWithParam<qsizetype> {};

// Sizes around the mini stream cutoff, the last size whose FAT fits the
// header's 109 entries and the first that needs a DIFAT sector, and a big file
// with a chain of DIFAT sectors.
TEST_P(BilesikDosyaTest, AkisBagimsizOkuyucudaAynenOkunur) {
    QByteArray akis(GetParam(), Qt::Uninitialized);
    QRandomGenerator uretec{quint32(GetParam())};
    for (qsizetype i = 0; i < akis.size(); i += 4) {
        const quint32 rastgele = uretec.generate();
        std::memcpy(akis.data() + i, &rastgele, std::min<qsizetype>(4, akis.size() - i));
    }
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("kap.bin"));
    {
        QFile dosya(yol);
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        BilesikDosyaYazici::yaz(dosya, QStringLiteral("Workbook"), akis);
    }

    QString hata;
    const auto okunan = PythonOkuyucu::oku(CompdocBetigi, yol, QStringLiteral("xlrd"), hata);
    ASSERT_TRUE(okunan.has_value()) << hata.toStdString();
    EXPECT_EQ((*okunan)["warnings"].toString(), QString());
    EXPECT_EQ((*okunan)["fileSize"].toInteger() % 512, 0);
    EXPECT_EQ((*okunan)["size"].toInteger(), akis.size());
    EXPECT_EQ(
        (*okunan)["sha256"].toString(),
        QString::fromLatin1(QCryptographicHash::hash(akis, QCryptographicHash::Sha256).toHex()));
}

INSTANTIATE_TEST_SUITE_P(Boyutlar, BilesikDosyaTest,
                         ::testing::Values(1, 4095, 4096, 4097, 7087104, 7087105,
                                           52 * 1024 * 1024));

} // namespace
