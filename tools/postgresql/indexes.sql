-- KuponTakip: the indexes of a PostgreSQL database, the same as the local
-- SQLite file gets, for the look-ups a station runs per roll and per scan.
-- Run after schema.sql, e.g.
--     psql "service=KuponTakip" -v ON_ERROR_STOP=1 -f indexes.sql
-- Running it again changes nothing: each index is made only when missing.

-- The shipment screen finds a scanned roll by its barcode.
CREATE INDEX IF NOT EXISTS ix_Stok_Barkod ON Stok (Barkod);
-- Unique barcode mode numbers rolls over the whole table.
CREATE INDEX IF NOT EXISTS ix_Stok_TopNo ON Stok (TopNo);
-- Bound barcode mode numbers rolls per value of the bound label field, which
-- may be any of the six.
CREATE INDEX IF NOT EXISTS ix_Stok_Data1_TopNo ON Stok (Data1, TopNo);
CREATE INDEX IF NOT EXISTS ix_Stok_Data2_TopNo ON Stok (Data2, TopNo);
CREATE INDEX IF NOT EXISTS ix_Stok_Data3_TopNo ON Stok (Data3, TopNo);
CREATE INDEX IF NOT EXISTS ix_Stok_Data4_TopNo ON Stok (Data4, TopNo);
CREATE INDEX IF NOT EXISTS ix_Stok_Data5_TopNo ON Stok (Data5, TopNo);
CREATE INDEX IF NOT EXISTS ix_Stok_Data6_TopNo ON Stok (Data6, TopNo);
-- Today's roll list of a machine.
CREATE INDEX IF NOT EXISTS ix_Stok_Tarih_MakNo ON Stok (Tarih, MakNo);
-- The next shipment number, and a shipment's header and lines in the reports.
CREATE INDEX IF NOT EXISTS ix_Sevk_SevkNo ON Sevk (SevkNo);
-- The shipment list of a day or a date range.
CREATE INDEX IF NOT EXISTS ix_Sevk_Tarih ON Sevk (Tarih);
CREATE INDEX IF NOT EXISTS ix_DetaySevk_SevkNo ON DetaySevk (SevkNo);
-- A shipped roll looked up, or removed from its shipment, by its barcode.
CREATE INDEX IF NOT EXISTS ix_DetaySevk_Barkod ON DetaySevk (Barkod);
-- A customer's ledger and balance.
CREATE INDEX IF NOT EXISTS ix_MCari_FirmaAd ON MCari (FirmaAd);
-- A roll taken back into stock finds its production log row by its barcode.
CREATE INDEX IF NOT EXISTS ix_Uretim_Barkod ON Uretim (Barkod);
-- The production report of a period reads this index alone.
CREATE INDEX IF NOT EXISTS ix_Uretim_Tarih ON Uretim (Tarih, Silindi, Saat, MakNo, Musteri, Data1, Metraj, Kg);
