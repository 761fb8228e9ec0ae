#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

// The timed notice: a borderless, always-on-top box without buttons that closes
// itself after the show time. A show while one of its notices is visible is
// ignored. A modal one (the login's "STOP") lets nothing be typed behind it
// while it is up, yet goster() returns at once.
class ZamanliBildirim : public QObject {
    Q_OBJECT
public:
    enum class MesajTuru { Uyari, Hata, Bilgi, Diger };

    explicit ZamanliBildirim(QObject* parent = nullptr);
    ~ZamanliBildirim() override;

    void setBaslik(const QString& metin) { baslik_ = metin; }
    void setMesaj(const QString& metin) { mesaj_ = metin; }
    void setTur(MesajTuru tur) { tur_ = tur; }
    void setGosterimSuresi(int ms) { sure_ = ms; }
    void setOrtali(bool ortali) { ortali_ = ortali; }
    void setKonum(const QPoint& konum) { konum_ = konum; }
    void setYaziTipi(const QString& ad) { yaziTipi_ = ad; }
    void setYaziBoyutu(int punto) { yaziBoyutu_ = punto; }
    void setModal(bool modal) { modal_ = modal; }

    // Shows the notice and returns at once; false when one is still visible.
    bool goster();
    bool gorunurMu() const;
    QWidget* pencere() const;

signals:
    // The notice closed after its time.
    void kapandi();

private:
    QString baslik_;
    QString mesaj_;
    MesajTuru tur_ = MesajTuru::Bilgi;
    int sure_ = 3500;
    bool ortali_ = true;
    QPoint konum_{200, 200};
    QString yaziTipi_ = QStringLiteral("Arial");
    int yaziBoyutu_ = 8;
    bool modal_ = false;
    QPointer<QWidget> pencere_;
};
