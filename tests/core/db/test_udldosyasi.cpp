#include "core/db/udldosyasi.h"
#include "kaynakklasoru.h"
#include "testortam.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

enum class Kodlama { Utf16Bom, Utf16BomsuzLe, Utf8, Utf8Bom, Windows1254 };

// A data link file as the Windows dialog writes it, in the given encoding.
QByteArray udl(const QString& satir, Kodlama k = Kodlama::Utf16Bom) {
    const QString metin = QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB "
                                         "initstring\r\n") +
                          satir + QStringLiteral("\r\n");
    switch (k) {
    case Kodlama::Utf16Bom:
        return QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringConverter::Utf16LE).encode(metin);
    case Kodlama::Utf16BomsuzLe:
        return QStringEncoder(QStringConverter::Utf16LE).encode(metin);
    case Kodlama::Utf8:
        return metin.toUtf8();
    case Kodlama::Utf8Bom:
        return "\xEF\xBB\xBF" + metin.toUtf8();
    case Kodlama::Windows1254:
        return QStringEncoder("windows-1254").encode(metin);
    }
    return {};
}

const QString kSqlGirisi = QStringLiteral(
    "Provider=SQLOLEDB.1;Password=Gizli123;Persist Security Info=True;User ID=sa;Initial "
    "Catalog=KuponTakip;Data Source=SUNUCU");
const QString kSqlGirisiOdbc = QStringLiteral(
    "DRIVER={FreeTDS};Server=SUNUCU;Database=KuponTakip;UID=sa;PWD=Gizli123;TDS_Version=7.4;"
    "ClientCharset=UTF-8");

struct UdlDurumu {
    const char* ad;
    QByteArray icerik;
    QString odbc;        // expected connection text, or
    QString hataParcasi; // a piece of the expected error
};

TEST(UdlDosyasi, RealLookingFilesBecomeTheExpectedConnection) {
    const UdlDurumu durumlar[] = {
        {"SQL login", udl(kSqlGirisi), kSqlGirisiOdbc, {}},
        {"port in Data Source",
         udl("Provider=SQLNCLI11.1;Password=x;Persist Security Info=True;User ID=kupon;Initial "
             "Catalog=Fabrika;Data Source=192.168.1.20,1433"),
         "DRIVER={FreeTDS};Server=192.168.1.20;Port=1433;Database=Fabrika;UID=kupon;PWD=x;"
         "TDS_Version=7.4;ClientCharset=UTF-8",
         {}},
        {"named instance",
         udl("Provider=SQLOLEDB.1;Password=x;User ID=sa;Initial Catalog=Db;Data "
             "Source=SUNUCU\\SQLEXPRESS"),
         "DRIVER={FreeTDS};Server=SUNUCU\\SQLEXPRESS;Database=Db;UID=sa;PWD=x;TDS_Version=7.4;"
         "ClientCharset=UTF-8",
         {}},
        {"instance and port: the port wins",
         udl("Provider=MSOLEDBSQL.1;Password=x;User ID=sa;Initial Catalog=Db;Data "
             "Source=tcp:SUNUCU\\SQLEXPRESS, 1500"),
         "DRIVER={FreeTDS};Server=SUNUCU;Port=1500;Database=Db;UID=sa;PWD=x;TDS_Version=7.4;"
         "ClientCharset=UTF-8",
         {}},
        {"local server",
         udl("Provider=SQLOLEDB.1;Password=x;User ID=sa;Initial Catalog=Db;Data Source=(local)"),
         "DRIVER={FreeTDS};Server=localhost;Database=Db;UID=sa;PWD=x;TDS_Version=7.4;"
         "ClientCharset=UTF-8",
         {}},
        {"password and user in the file beside Integrated Security",
         udl("Provider=SQLOLEDB.1;Password=Gizli123;Persist Security Info=True;User ID=sa;Initial "
             "Catalog=KuponTakip;Data Source=SUNUCU;Integrated Security=SSPI"),
         kSqlGirisiOdbc,
         {}},
        {"domain account for NTLM",
         udl("Provider=SQLOLEDB.1;Password=p;User ID=FABRIKA\\ahmet;Initial Catalog=Db;Data "
             "Source=SUNUCU"),
         "DRIVER={FreeTDS};Server=SUNUCU;Database=Db;UID=FABRIKA\\ahmet;PWD=p;TDS_Version=7.4;"
         "ClientCharset=UTF-8",
         {}},
        {"quoted values with separators, braces and quotes",
         udl("Provider=SQLOLEDB.1;Password=\"a;b}c\";User ID='o''brien';Initial "
             "Catalog=\"Kupon {2024}\";Data Source=SUNUCU"),
         "DRIVER={FreeTDS};Server=SUNUCU;Database={Kupon {2024}}};UID=o'brien;PWD={a;b}}c};"
         "TDS_Version=7.4;ClientCharset=UTF-8",
         {}},
        {"key names in another case and spacing, no catalog, blank password",
         udl("provider = sqloledb.1 ; user  id = sa ; password= ; data source = SUNUCU"),
         "DRIVER={FreeTDS};Server=SUNUCU;UID=sa;PWD=;TDS_Version=7.4;ClientCharset=UTF-8",
         {}},
        {"Turkish letters in UTF-16",
         udl("Provider=SQLOLEDB.1;Password=Şifre;User ID=sa;Initial Catalog=KUPON_ĞÜİ;Data "
             "Source=SUNUCU"),
         "DRIVER={FreeTDS};Server=SUNUCU;Database=KUPON_ĞÜİ;UID=sa;PWD=Şifre;TDS_Version=7.4;"
         "ClientCharset=UTF-8",
         {}},
        {"encryption asked by the OLE DB property",
         udl(kSqlGirisi + ";Use Encryption for Data=True"),
         "DRIVER={FreeTDS};Server=SUNUCU;Database=KuponTakip;UID=sa;PWD=Gizli123;"
         "Encryption=require;TDS_Version=7.4;ClientCharset=UTF-8",
         {}},
        {"encryption as newer providers write it",
         udl(kSqlGirisi + ";Use Encryption for Data=Mandatory"),
         "DRIVER={FreeTDS};Server=SUNUCU;Database=KuponTakip;UID=sa;PWD=Gizli123;"
         "Encryption=require;TDS_Version=7.4;ClientCharset=UTF-8",
         {}},
        {"encryption by the short key",
         udl(kSqlGirisi + "; encrypt = YES"),
         "DRIVER={FreeTDS};Server=SUNUCU;Database=KuponTakip;UID=sa;PWD=Gizli123;"
         "Encryption=require;TDS_Version=7.4;ClientCharset=UTF-8",
         {}},
        {"encryption off", udl(kSqlGirisi + ";Use Encryption for Data=False"), kSqlGirisiOdbc, {}},
        {"encryption optional", udl(kSqlGirisi + ";Encrypt=Optional"), kSqlGirisiOdbc, {}},
        {"UTF-16 without byte-order mark",
         udl(kSqlGirisi, Kodlama::Utf16BomsuzLe),
         kSqlGirisiOdbc,
         {}},
        {"UTF-8 edited by hand", udl(kSqlGirisi, Kodlama::Utf8), kSqlGirisiOdbc, {}},
        {"UTF-8 with mark", udl(kSqlGirisi, Kodlama::Utf8Bom), kSqlGirisiOdbc, {}},

        {"Windows authentication only",
         udl("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial "
             "Catalog=KuponTakip;Data Source=SUNUCU"),
         {},
         "Integrated Security=SSPI"},
        {"no server",
         udl("Provider=SQLOLEDB.1;Password=x;User ID=sa;Initial Catalog=KuponTakip"),
         {},
         "Data Source"},
        {"no user",
         udl("Provider=SQLOLEDB.1;Initial Catalog=KuponTakip;Data Source=SUNUCU"),
         {},
         "User ID"},
        {"bad port", udl("Provider=SQLOLEDB.1;User ID=sa;Data Source=SUNUCU,70000"), {}, "port"},
        {"named pipes",
         udl("Provider=SQLOLEDB.1;User ID=sa;Data Source=np:\\\\SUNUCU\\pipe"),
         {},
         "TCP"},
        {"not SQL Server",
         udl("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\veri\\kupon.mdb;User ID=Admin"),
         {},
         "Microsoft.Jet.OLEDB.4.0"},
        {"Windows-1254 text",
         udl("Provider=SQLOLEDB.1;Password=Şifre;User ID=sa;Data Source=SUNUCU",
             Kodlama::Windows1254),
         {},
         "UTF-16"},
        {"no header",
         QByteArray("Provider=SQLOLEDB.1;User ID=sa;Data Source=SUNUCU\r\n"),
         {},
         "[oledb]"},
        {"header only",
         QByteArray("\xFF\xFE[\0o\0l\0e\0d\0b\0]\0\r\0\n\0", 20),
         {},
         "bağlantı satırı"},
        {"empty file", QByteArray(), {}, "[oledb]"},
    };
    for (const UdlDurumu& d : durumlar) {
        const UdlDosyasi u = UdlDosyasi::coz(d.icerik);
        if (d.hataParcasi.isEmpty()) {
            EXPECT_TRUE(u.gecerliMi()) << d.ad << ": " << u.hata().toStdString();
            EXPECT_EQ(u.odbcBaglantiMetni(), d.odbc) << d.ad;
        } else {
            EXPECT_FALSE(u.gecerliMi()) << d.ad;
            EXPECT_TRUE(u.hata().contains(d.hataParcasi)) << d.ad << ": " << u.hata().toStdString();
            EXPECT_TRUE(u.odbcBaglantiMetni().isEmpty()) << d.ad;
        }
    }
}

TEST(UdlDosyasi, TheExampleForAdministratorsIsAValidEncryptedConnection) {
    const UdlDosyasi u =
        UdlDosyasi::oku(QStringLiteral(KT_BETIK_KLASORU "/KuponTakip.udl.example"));
    ASSERT_TRUE(u.gecerliMi()) << u.hata().toStdString();
    EXPECT_EQ(u.odbcBaglantiMetni(),
              "DRIVER={FreeTDS};Server=SUNUCU;Port=1433;Database=KuponTakip;UID=kupontakip;"
              "PWD=Sifre123;Encryption=require;TDS_Version=7.4;ClientCharset=UTF-8");
}

TEST(UdlDosyasi, ReadsTheFileFromDiskAndNamesAMissingOne) {
    TestProgramKlasoru klasor;
    DosyaYazTest(klasor.dosya("KuponTakip.udl"), udl(kSqlGirisi));
    EXPECT_EQ(UdlDosyasi::oku(klasor.dosya("KuponTakip.udl")).odbcBaglantiMetni(), kSqlGirisiOdbc);

    const UdlDosyasi yok = UdlDosyasi::oku(klasor.dosya("Yok.udl"));
    EXPECT_FALSE(yok.gecerliMi());
    EXPECT_TRUE(yok.hata().contains("Yok.udl"));
}

} // namespace
