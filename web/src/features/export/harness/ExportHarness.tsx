// Mounts the export actions on their own, for the end-to-end tests of the
// real window until the screens that host them exist. The query names the
// back office the CSV report goes to ("office", an origin on loopback) and the
// business it is for ("business"), so a test can run its own fake back office.
import { useState } from 'react';
import { useToast } from '@/ui/toast/use-toast';
import { exportInventoryCsv } from '@/services/export/csv/csv-export';
import type { InventoryRow } from '@/services/export/csv/csv-records';
import { ClientDebtDocument, buildClientDebtInput } from '@/services/export/documents/client-debt-document';
import { usePdfAction } from '@/services/export/pdf/use-pdf-action';

const SAMPLE_BUYER = {
  id: 'buy-ana',
  name: 'Ana',
  lastName: 'Pérez',
  email: 'ana.perez@correo.com.ar',
  identificationType: 'DNI',
  identificationNumber: '30123456',
  buyers_phones: [{ phone: '11 4567-8901', default: true }],
};

const SAMPLE_DEBT_ORDERS = [
  { id: 'ord-1002', createdAt: '2026-12-10T15:30:00', currentRemainingAmount: 12500.5 },
  { id: 'ord-0998', createdAt: '2026-11-28T10:05:00', currentRemainingAmount: '2000' },
];
const SAMPLE_INITIAL_DEBTS = [{ remainingAmount: 1000 }];

// Whole rows, as the inventory screen holds them: the report takes every
// field, and its stock figures are whole numbers.
const CATALOGUE_PLACE = { categoryRootId: 'cat-almacen', categoryParentId: 'cat-infusiones', categoryId: 'cat-yerbas', brandId: 'brd-casera' };
const SAMPLE_INVENTORY: InventoryRow[] = [
  {
    id: 'inv-yerba', businessId: 'biz-almacen', sku: 'YER-500', combinationString: 'Yerba 500 g', productId: 'prd-yerba', warehouseId: 'wh-centro',
    ...CATALOGUE_PLACE,
    inventory_suppliers: [{ id: 'sup-inv-yerba', supplierId: 'sup-mayorista', inventoryId: 'inv-yerba', priority: 1, stock: 24, reservedStock: 2, availableStock: 22 }],
    stock: 24, minStockValue: 6, reservedStock: 2, availableStock: 22,
  },
  {
    id: 'inv-queso', businessId: 'biz-almacen', sku: 'QUE;KG', combinationString: 'Queso "cremoso"', productId: 'prd-queso', warehouseId: 'wh-centro',
    ...CATALOGUE_PLACE, categoryParentId: 'cat-lacteos', categoryId: 'cat-quesos',
    inventory_suppliers: [],
    stock: 3, minStockValue: 1, reservedStock: 0, availableStock: 3,
  },
];

function ClientDebtPdfButton() {
  const { busy, run } = usePdfAction();
  const buildHtml = () =>
    ClientDebtDocument(buildClientDebtInput(SAMPLE_BUYER, 'Almacén Don Pepe', SAMPLE_DEBT_ORDERS, SAMPLE_INITIAL_DEBTS));
  return (
    <button type="button" data-testid="client-debt-pdf" disabled={busy} onClick={() => void run(buildHtml)} className="rounded-md border px-3 py-1">
      {busy ? 'Descargando...' : 'Deuda del cliente'}
    </button>
  );
}

function InventoryCsvButton() {
  const { toast } = useToast();
  const [busy, setBusy] = useState(false);
  const query = new URLSearchParams(window.location.search);
  const office = query.get('office');
  const onClick = () =>
    void exportInventoryCsv(
      { rows: SAMPLE_INVENTORY, warehouseId: 'wh-centro', businessId: query.get('business') ?? 'biz-almacen' },
      { toast, setLoading: setBusy, ...(office ? { coreApiRoot: `${office}/zelv-core/api/v1` } : {}) },
    );
  return (
    <button type="button" data-testid="inventory-csv" disabled={busy} onClick={onClick} className="rounded-md border px-3 py-1">
      {busy ? 'Exportando...' : 'Exportar CSV'}
    </button>
  );
}

export function ExportHarness() {
  return (
    <main className="mx-auto flex max-w-xl flex-col gap-6 p-6">
      <h1 className="text-xl font-semibold">Exportar</h1>
      <div className="flex gap-2">
        <ClientDebtPdfButton />
        <InventoryCsvButton />
      </div>
    </main>
  );
}
