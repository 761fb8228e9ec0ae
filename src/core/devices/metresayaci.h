#pragma once

#include "metrecozucu.h"

#include <QObject>
#include <QTimer>

// The station's metre reading: decodes the metre port's chunks while the print
// action is ready, keeps the display text and asks for the print action.
class MetreSayaci : public QObject {
    Q_OBJECT
public:
    static constexpr int GecikmeliKayitMs = 200;

    explicit MetreSayaci(QObject* parent = nullptr);

    void setSayacTip(const QString& sayacTip) { cozucu_.setSayacTip(sayacTip); }
    // Mirrors the enabled state of the station's print button; chunks that
    // arrive while it is off are dropped unread.
    void setYazdirHazir(bool hazir) { yazdirHazir_ = hazir; }
    bool yazdirHazir() const { return yazdirHazir_; }
    // What the metre display shows (the operator may type into it).
    void setGosterge(const QString& metin) { gosterge_ = metin; }
    QString gosterge() const { return gosterge_; }

public slots:
    // The metre port's receive event.
    void commPortMetreReceiveData(const QByteArray& parca);

signals:
    void gostergeDegisti(const QString& metin);
    void yazdirIstendi();

private:
    MetreCozucu cozucu_;
    QTimer gecikmeliKayit_;
    QString gosterge_;
    bool yazdirHazir_ = false;
};
