list(APPEND KT_UI_SOURCES
    ui/shipment/formsevk.h ui/shipment/formsevk.cpp
    ui/shipment/girispaneli.h ui/shipment/girispaneli.cpp
    ui/shipment/raporyazici.h ui/shipment/raporyazici.cpp
    ui/shipment/tdlgx.h ui/shipment/tdlgx.cpp
)
