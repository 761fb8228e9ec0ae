list(APPEND KT_UI_SOURCES
    ui/shipment/sevkiyatekrani.h ui/shipment/sevkiyatekrani.cpp
    ui/shipment/girispaneli.h ui/shipment/girispaneli.cpp
    ui/shipment/raporyazici.h ui/shipment/raporyazici.cpp
    ui/shipment/desengruppenceresi.h ui/shipment/desengruppenceresi.cpp
)
