-- KuponTakip: the indexes of a SQL Server database, for the look-ups a
-- station runs per roll and per scan. Run after schema.sql, e.g.
--     sqlcmd -S SUNUCU -U sa -d KuponTakip -i indexes.sql
-- Running it again changes nothing: each index is made only when missing.

-- The shipment screen finds a scanned roll by its barcode.
IF NOT EXISTS (SELECT 1 FROM sys.indexes
               WHERE name = N'IX_Stok_Barkod' AND object_id = OBJECT_ID(N'dbo.Stok'))
CREATE INDEX IX_Stok_Barkod ON dbo.Stok (Barkod);
GO

-- Unique barcode mode numbers rolls over the whole table.
IF NOT EXISTS (SELECT 1 FROM sys.indexes
               WHERE name = N'IX_Stok_TopNo' AND object_id = OBJECT_ID(N'dbo.Stok'))
CREATE INDEX IX_Stok_TopNo ON dbo.Stok (TopNo);
GO

-- Bound barcode mode numbers rolls per value of the bound label field: the
-- query keeps the rows with that value and takes their largest TopNo. With
-- the field first and TopNo beside it the server reads only that value's
-- entries, and the lock the numbering holds covers only that value, so
-- stations numbering other values go on. Data1 is the usual bound field;
-- when [Sistem] BarIndexStr names another label field, put its column
-- (Data2 .. Data6) in place of Data1.
IF NOT EXISTS (SELECT 1 FROM sys.indexes
               WHERE name = N'IX_Stok_Data1_TopNo' AND object_id = OBJECT_ID(N'dbo.Stok'))
CREATE INDEX IX_Stok_Data1_TopNo ON dbo.Stok (Data1, TopNo);
GO

-- The next shipment number and a shipment's header.
IF NOT EXISTS (SELECT 1 FROM sys.indexes
               WHERE name = N'IX_Sevk_SevkNo' AND object_id = OBJECT_ID(N'dbo.Sevk'))
CREATE INDEX IX_Sevk_SevkNo ON dbo.Sevk (SevkNo);
GO

-- The shipment list of a day or a date range.
IF NOT EXISTS (SELECT 1 FROM sys.indexes
               WHERE name = N'IX_Sevk_Tarih' AND object_id = OBJECT_ID(N'dbo.Sevk'))
CREATE INDEX IX_Sevk_Tarih ON dbo.Sevk (Tarih);
GO

-- A shipment's lines.
IF NOT EXISTS (SELECT 1 FROM sys.indexes
               WHERE name = N'IX_DetaySevk_SevkNo' AND object_id = OBJECT_ID(N'dbo.DetaySevk'))
CREATE INDEX IX_DetaySevk_SevkNo ON dbo.DetaySevk (SevkNo);
GO

-- A shipped roll by its barcode.
IF NOT EXISTS (SELECT 1 FROM sys.indexes
               WHERE name = N'IX_DetaySevk_Barkod' AND object_id = OBJECT_ID(N'dbo.DetaySevk'))
CREATE INDEX IX_DetaySevk_Barkod ON dbo.DetaySevk (Barkod);
GO

-- A customer's ledger.
IF NOT EXISTS (SELECT 1 FROM sys.indexes
               WHERE name = N'IX_MCari_FirmaAd' AND object_id = OBJECT_ID(N'dbo.MCari'))
CREATE INDEX IX_MCari_FirmaAd ON dbo.MCari (FirmaAd);
GO

-- A roll's log row, marked at a delete and read back at a return.
IF NOT EXISTS (SELECT 1 FROM sys.indexes
               WHERE name = N'IX_Uretim_Barkod' AND object_id = OBJECT_ID(N'dbo.Uretim'))
CREATE INDEX IX_Uretim_Barkod ON dbo.Uretim (Barkod);
GO

-- The production report of a period reads this index alone.
IF NOT EXISTS (SELECT 1 FROM sys.indexes
               WHERE name = N'IX_Uretim_Tarih' AND object_id = OBJECT_ID(N'dbo.Uretim'))
CREATE INDEX IX_Uretim_Tarih ON dbo.Uretim (Tarih, Silindi, Saat)
    INCLUDE (MakNo, Musteri, Data1, Metraj, Kg);
GO
