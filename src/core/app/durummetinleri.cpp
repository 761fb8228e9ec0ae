#include "durummetinleri.h"

#include <QRegularExpression>

namespace DurumMetni {

QString yerel() {
    return QStringLiteral(
        R"(<p align="center"><B><BODY BGCOLOR="clRed">LOCAL HOST</BODY></b></p>)");
}

QString acilamadi() {
    return QStringLiteral(
        R"(<p align="center"><B><BODY BGCOLOR="clBlack">VT AÇILMADI</BODY></b></p>)");
}

QString sqlYerel() {
    return QStringLiteral(
        R"(<p align="center"><B><BODY BGCOLOR="clLime">SQL LOCAL</BODY></b></p>)");
}

QString sqlAg() {
    return QStringLiteral(
        R"(<p align="center"><B><BODY BGCOLOR="clBlue">SQL NETWORK</BODY></b></p>)");
}

QString msSql() {
    return QStringLiteral(R"(<p align="center"><B><BODY BGCOLOR="clGreen">MS SQL</BODY></b></p>)");
}

QString postgreSql() {
    return QStringLiteral(
        R"(<p align="center"><B><BODY BGCOLOR="clGreen">POSTGRESQL</BODY></b></p>)");
}

QString urun(const QString& urunAdi, const QString& surum) {
    return QStringLiteral(R"(<p align="right"><B><I><FONT COLOR="clMaroon">)") + urunAdi +
           QStringLiteral(" Ver : ") + surum + QStringLiteral("   </FONT></i></b></p>");
}

QString urunSatiri(const QString& urunAdi, const QString& surum) {
    return urunAdi + QStringLiteral("   [ Ver: ") + surum + QStringLiteral(" ] ");
}

QString zenginMetne(const QString& durumHtml) {
    QString s = durumHtml;
    static const QRegularExpression govde(QStringLiteral(R"x(<BODY BGCOLOR="cl(\w+)">)x"),
                                          QRegularExpression::CaseInsensitiveOption);
    s.replace(govde, QStringLiteral(R"(<span style="background-color:\1; color:white">)"));
    s.replace(QStringLiteral("</BODY>"), QStringLiteral("</span>"), Qt::CaseInsensitive);
    static const QRegularExpression renk(QStringLiteral(R"x(COLOR="cl(\w+)")x"),
                                         QRegularExpression::CaseInsensitiveOption);
    s.replace(renk, QStringLiteral(R"(color="\1")"));
    return s;
}

} // namespace DurumMetni
