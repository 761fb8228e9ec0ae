#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QCheckBox;

// A port panel of the settings screen: at most one of its choices ticked;
// none ticked is the stored "YOK". Values are "Com1".."Com10", "USB", "LPT".
class PortSecici : public QGroupBox {
    Q_OBJECT
public:
    PortSecici(const QString& baslik, const QStringList& degerler, const QString& adKoku,
               QWidget* parent = nullptr);

    // Empty when nothing is ticked.
    QString secilen() const;
    // Ticks the choice that matches exactly; anything else leaves all unticked.
    void sec(const QString& deger);
    // Disables the choices of ports that could not be opened ("Com3", ...).
    void kapat(const QStringList& degerler);

    // "Com1".."Com<son>"; the captions read "Com 1".
    static QStringList comlar(int son);

signals:
    void degisti();

private:
    QList<QCheckBox*> kutular_;
};
