#pragma once

#include <QStringList>

class EtiketCiktisi;

// Where the station sends a filled label; a test puts a capture in its place.
class EtiketYazici {
public:
    virtual ~EtiketYazici() = default;
    // False when the label could not be handed over (the station goes on).
    virtual bool yazdir(const QStringList& satirlar) = 0;
    // False when the printer's connection cannot take a label this large; the
    // station asks before it stores the roll.
    virtual bool sigarMi(const QStringList& satirlar) const = 0;
    // Why the last label was not handed over, for the operator.
    virtual QString sonHata() const = 0;
};

// The label printer of the station ports.
class PortEtiketYazici : public EtiketYazici {
public:
    explicit PortEtiketYazici(EtiketCiktisi& yazici) : yazici_(yazici) {}
    bool yazdir(const QStringList& satirlar) override;
    bool sigarMi(const QStringList& satirlar) const override;
    QString sonHata() const override;

private:
    EtiketCiktisi& yazici_;
};
