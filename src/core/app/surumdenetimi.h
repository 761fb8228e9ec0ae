#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the update server for the newest version. A newer version is only
// announced (the download page is opened by the window); nothing fetched is run.
class SurumDenetimi : public QObject {
    Q_OBJECT
public:
    enum class Karsilastirma { Guncel, YeniSurumVar, Gecersiz };

    SurumDenetimi(QString programKlasoru, QString programAdi, QString surum,
                  QObject* parent = nullptr);

    // Compares the first line of the server's version file with ours: equal texts
    // are current; otherwise both without dots as integers; a server text that is
    // then not all digits is invalid (the check ends silently).
    static Karsilastirma karsilastir(const QString& yerelSurum, const QString& sunucuIcerigi);
    static QString guncelMetni(const QString& surum);

    // Fetches the version file at the address; emits one of the signals below.
    void baslat(const QUrl& adres);

signals:
    void guncel(const QString& metin);
    void yeniSurumVar(const QString& sunucuSurumu);
    void bitti();

private:
    void cevapGeldi(QNetworkReply* cevap);
    void guncelleyiciAyariYaz() const;

    QString programKlasoru_;
    QString programAdi_;
    QString surum_;
    QNetworkAccessManager* ag_;
};
