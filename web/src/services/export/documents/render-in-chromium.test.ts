// @vitest-environment node
// The documents rendered as the PDF export renders them: a local file opened
// by headless Chromium and printed to PDF. The text of the PDF must hold the
// record's values, and the document must load nothing besides itself.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium, type Browser } from 'playwright-core';
import { ClientDebtDocument, buildClientDebtInput } from './client-debt-document';
import { StockOrderDocument, buildStockOrderInput } from './stock-order-document';
import { TransferNoteDocument, buildTransferNoteInput } from './transfer-note-document';
import { SalesOrderDocument, buildSalesOrderInput } from './sales-order-document';

// Set QUOR_DOCUMENT_PREVIEWS to a folder to keep the PDFs and a PNG of each first page.
const previews = process.env.QUOR_DOCUMENT_PREVIEWS;
const builtAt = new Date(2025, 2, 5, 14, 7);

let browser: Browser;
let dir: string;

beforeAll(async () => {
  dir = mkdtempSync(join(tmpdir(), 'quor-docs-'));
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}, 60_000);

afterAll(async () => {
  await browser?.close();
  rmSync(dir, { recursive: true, force: true });
});

async function renderToText(name: string, html: string): Promise<{ text: string; requests: string[] }> {
  const htmlPath = join(dir, `${name}.html`);
  const pdfPath = join(dir, `${name}.pdf`);
  writeFileSync(htmlPath, html);
  const page = await browser.newPage();
  const requests: string[] = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(pathToFileURL(htmlPath).href);
  await page.pdf({ path: pdfPath, printBackground: false });
  await page.close();
  if (previews) {
    mkdirSync(previews, { recursive: true });
    writeFileSync(join(previews, `${name}.pdf`), execFileSync('cat', [pdfPath]));
    execFileSync('pdftoppm', ['-png', '-r', '70', '-f', '1', '-l', '1', pdfPath, join(previews, name)]);
  }
  // Lines may wrap: compare with runs of blanks made one.
  const text = execFileSync('pdftotext', [pdfPath, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
  return { text, requests: requests.filter((url) => url !== pathToFileURL(htmlPath).href) };
}

const hostile = '<img src="file:///etc/hostname"><iframe src="file:///etc/passwd"></iframe>Ana & "Co"';

test('client debt: the name and the total debt are in the PDF; a hostile name loads nothing', async () => {
  const input = buildClientDebtInput(
    {
      name: hostile,
      lastName: 'Pérez',
      identificationType: 'dni',
      identificationNumber: '30111222',
      email: 'ana@example.com',
      buyers_phones: [{ phone: '341 555-0101', default: true }],
    },
    'Almacén Don José',
    Array.from({ length: 4 }, (_, i) => ({ id: `OV-10${i}`, createdAt: `2025-03-0${i + 1}T10:30:00`, currentRemainingAmount: 1250.5 * (i + 1) })),
    [{ remainingAmount: 1000 }],
  );
  const { text, requests } = await renderToText('client-debt', ClientDebtDocument(input, builtAt));
  expect(text).toContain('Almacén Don José');
  expect(text).toContain('Cliente: <img src="file:///etc/hostname"><iframe src="file:///etc/passwd"></iframe>Ana & "Co" Pérez');
  expect(text).toContain('$ 13.505,00');
  expect(text).toContain('Últimas 4 órdenes con deuda:');
  expect(requests).toEqual([]);
}, 60_000);

test('the other three documents render with their values', async () => {
  const stock = await renderToText(
    'stock-order',
    StockOrderDocument(
      buildStockOrderInput(
        {
          id: 'SC-2025-0042',
          rel_warehouse: { name: 'Sucursal Centro', address: { street: 'Av. Corrientes', streetNumber: '1234', city: 'CABA', state: 'Buenos Aires', country: 'Argentina' } },
          stock_orders_items: [
            { receivedQuantity: 24, combinationString: '1kg', rel_product: { title: 'Yerba mate suave' } },
            { receivedQuantity: 12, combinationString: 'Rojo / L', rel_product: { title: 'Remera algodón' } },
            { receivedQuantity: 6, combinationString: 'Variante única', rel_product: { title: 'Termo acero 1L' } },
          ],
        },
        'Almacén Don José',
      ),
      builtAt,
    ),
  );
  expect(stock.text).toContain('Yerba mate suave');
  expect(stock.text).toContain('Av. Corrientes 1234, CABA, Buenos Aires, Argentina');

  const transfer = await renderToText(
    'transfer-note',
    TransferNoteDocument(
      buildTransferNoteInput(
        {
          id: 'TR-0007',
          requestedBy: { name: 'Ana Pérez' },
          approvedBy: { name: 'Luis Gómez' },
          rel_warehouse_from: { name: 'Local Norte' },
          rel_warehouse_to: { name: 'Depósito Sur' },
          inventory_transfer_products: [
            { quantity: 5, rel_product: { title: 'Martillo Stanley 16oz' }, rel_inventory: { combinationString: 'Mango madera' } },
            { quantity: 12, rel_product: { title: 'Destornillador Phillips' }, rel_inventory: { combinationString: 'PH2' } },
          ],
        },
        'Ferretería del Centro',
      ),
      builtAt,
    ),
  );
  expect(transfer.text).toContain('Martillo Stanley 16oz');
  expect(transfer.text).toContain('Aclaración:');

  const sales = await renderToText(
    'sales-order',
    SalesOrderDocument(
      buildSalesOrderInput(
        {
          id: 'OV-1001',
          createdAt: '2025-03-05T17:07:00',
          rel_buyer: { name: 'Ana', lastName: 'Pérez', identificationType: 'cuit', identificationNumber: '27-30111222-4' },
          rel_warehouse: { name: 'Sucursal Centro' },
          order_items: [
            {
              quantity: 3,
              combinationString: '500g',
              priceWithPlan: 4200,
              finalPrice: 8400,
              appliedOffers: [{ name: '3x2 en café', discountType: 'productNxM', configuration: { unitToBuy: 3, unitToPay: 2 } }],
              rel_product: { title: 'Café molido', product_attributes: [{ mdId: 'peso', product_attribute_options: [{ value: '500g' }] }] },
            },
          ],
          loose_order_items: [{ quantity: 250, unitType: 'g', combinationString: 'Granel', price: 18, finalPrice: 4500, rel_loose: { rel_product: { title: 'Almendras' } } }],
          orders_shipping_addresses: [{ street: 'Mitre', streetNumber: '10', city: 'Rosario', state: 'Santa Fe', country: 'Argentina' }],
          observations: [{ message: 'Tocar timbre' }],
          totalItemsAmount: 12900,
          discount: 500,
          shippingPrice: 800,
          amountWithoutTaxes: 10661.16,
          taxes: [{ type: 'IVA', percentage: 21 }],
          paymentMethods: [{ checkoutFeeName: 'Visa', checkoutFee: 150, taxesOverCheckoutFee: 31.5 }],
          total: 13381.5,
        },
        'Almacén Don José',
        { name: 'Marta', lastName: 'Suárez' },
      ),
      builtAt,
    ),
  );
  expect(sales.text).toContain('Comprobante sin validez fiscal');
  expect(sales.text).toContain('$ 13.381,50');
  expect(sales.text).toContain('1.75kg');
  for (const rendered of [stock, transfer, sales]) expect(rendered.requests).toEqual([]);
}, 60_000);
