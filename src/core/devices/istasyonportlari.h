#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>

struct Ayarlar;
class SeriPort;
class EtiketCiktisi;

// Opens the machine station's device ports (portBak) and watches them: a port
// that is closed, in error or whose device vanished is reopened every three
// seconds; a healthy port stays open however long it is silent. The metre port
// is watched when [Sistem] OtoRunPort asks for it, a serial label printer's
// port always (a pulled adapter must show and come back without a restart).
// The panels' texts and colours go out as signals for the station's status bar.
class IstasyonPortlari : public QObject {
    Q_OBJECT
public:
    static inline const QColor Yesil = QColor(0, 128, 0);
    static inline const QColor Kirmizi = QColor(255, 0, 0);
    static inline const QColor Mavi = QColor(0, 0, 255);

    // The metre port belongs to the station; the printer and its serial port
    // (EtiketCiktisi::ZplComPort) live for the whole run.
    IstasyonPortlari(SeriPort* metrePort, EtiketCiktisi* yazici, QObject* parent = nullptr);

    void portBak(const Ayarlar& ayarlar);
    void durdur();
    // The label printer alone (a reprint away from the machine needs no counter).
    void yaziciyiAc(const Ayarlar& ayarlar);

    // "Com" followed by 1..enBuyuk exactly as written; 0 for anything else.
    static int comNumarasi(const QString& portAdi, int enBuyuk);

    // Timer periods; tests shorten them.
    void setIzlemeAraligi(int ms) {
        izleme_.setInterval(ms);
        yaziciIzleme_.setInterval(ms);
    }
    void setSessizlikAraligi(int ms) { sessizlik_.setInterval(ms); }

    bool izlemeCalisiyor() const { return izleme_.isActive(); }
    bool yaziciIzlemeCalisiyor() const { return yaziciIzleme_.isActive(); }
    int sessizlikSayisi() const { return sessizlikSayisi_; }
    QColor metrePanelRengi() const { return metreRengi_; }
    QColor yaziciPanelRengi() const { return yaziciRengi_; }

signals:
    void sayacModeliPaneli(const QString& model);
    void metrePaneli(const QString& metin, const QColor& renk);
    void yaziciPaneli(const QString& metin, const QColor& renk);
    // The watch closed and reopened the metre port; basarili tells the result.
    void metrePortuYenidenAcildi(bool basarili);

private:
    void metreyiAc(const Ayarlar& ayarlar);
    void metreyiDurdur();
    void izlemeTuru();
    void yaziciIzlemeTuru();
    void yaziciKoptu();
    void metreRengi(const QColor& renk);
    void yaziciRengi(const QString& metin, const QColor& renk);

    SeriPort* metre_;
    EtiketCiktisi* yazici_;
    QTimer izleme_;
    QTimer yaziciIzleme_;
    QTimer sessizlik_;
    int sessizlikSayisi_ = 0;
    QString metreMetni_;
    QString yaziciMetni_;
    QColor metreRengi_;
    QColor yaziciRengi_;
};
