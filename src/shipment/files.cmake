list(APPEND KT_CORE_SOURCES
    shipment/barkodgirisi.h shipment/barkodgirisi.cpp
    shipment/genelliste.h shipment/genelliste.cpp
    shipment/kuponkurali.h shipment/kuponkurali.cpp
    shipment/sevkarsivi.h shipment/sevkarsivi.cpp
    shipment/sevkdeposu.h shipment/sevkdeposu.cpp
    shipment/sevkkaydi.h shipment/sevkkaydi.cpp
    shipment/sevklistesi.h shipment/sevklistesi.cpp
    shipment/sevkoturumu.h shipment/sevkoturumu.cpp
    shipment/sevksayaclari.h shipment/sevksayaclari.cpp
    shipment/sevktopu.h
    shipment/topekleyici.h shipment/topekleyici.cpp
)
list(APPEND KT_CORE_SOURCES
    shipment/genellistemodeli.h shipment/genellistemodeli.cpp
)
list(APPEND KT_UI_SOURCES
    shipment/formsevk.h shipment/formsevk.cpp
    shipment/girispaneli.h shipment/girispaneli.cpp
)
# Shipment documents: drawn in core on any paged device; printing and the
# grouping dialog are screens.
list(APPEND KT_CORE_SOURCES
    shipment/desengruplari.h shipment/desengruplari.cpp
    shipment/mmkalem.h shipment/mmkalem.cpp
    shipment/sayfalirapor.h shipment/sayfalirapor.cpp
    shipment/standartceki.h shipment/standartceki.cpp
    shipment/tn2data.h shipment/tn2data.cpp
    shipment/tndata.h shipment/tndata.cpp
)
list(APPEND KT_UI_SOURCES
    shipment/raporyazici.h shipment/raporyazici.cpp
    shipment/tdlgx.h shipment/tdlgx.cpp
)
