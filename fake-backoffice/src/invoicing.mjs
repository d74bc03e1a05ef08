// Electronic invoicing: the AFIP certificate of the business, the points of
// sale of its shops and the batch invoicing of orders. The fiscal key only
// travels in the certificate request: nothing here keeps it (the request log
// masks password fields too).


import { coreFailure, notFound } from './handler-kit.mjs';

const cuitPattern = /^\d{11}$/;
const taxConditions = new Set(['MONOTRIBUTO', 'RESPONSABLE_INSCRIPTO', 'EXENTO']);
const text = (value) => (typeof value === 'string' ? value.trim() : '');

/** The invoicing fields of every demo business: no certificate and no points of sale yet. */
export function withInvoicing(rows) {
  return rows.map((row) => ({ taxId: null, taxCondition: 'MONOTRIBUTO', pointsOfSale: [], afipCertPath: null, afipKeyPath: null, ...row }));
}

/** A one-page PDF naming the invoiced order, so "Ver factura" has something to open. */
function invoicePdf(orderId) {
  const content = `BT /F1 18 Tf 72 720 Td (Factura de la orden ${orderId.replace(/[()\\]/g, '')}) Tj ET`;
  const objects = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>',
    `<< /Length ${content.length} >>\nstream\n${content}\nendstream`,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
  ];
  let body = '%PDF-1.4\n';
  const offsets = objects.map((object, index) => {
    const offset = body.length;
    body += `${index + 1} 0 obj\n${object}\nendobj\n`;
    return offset;
  });
  const xref = body.length;
  body += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n${offsets.map((offset) => `${String(offset).padStart(10, '0')} 00000 n \n`).join('')}`;
  body += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(body, 'latin1');
}

export function addInvoicingRoutes(route, { openRoute, data, account, readJson, sendJson }) {
  const tables = () => data().tables;
  const isOwner = (session) => account(session.accountId)?.memberships.some((entry) => entry.businessId === session.businessId && entry.type === 'owner');
  /** The session's own business, for owners only. */
  const ownBusiness = (ctx, session) => {
    if (ctx.params.id !== session.businessId) return void coreFailure(ctx, 403, 'Otro negocio', 'ACCESS_DENIED');
    if (!isOwner(session)) return void coreFailure(ctx, 403, 'Solo el dueño configura la facturación', 'ACCESS_DENIED');
    return tables().people_business.find((row) => row.id === session.businessId);
  };

  route('POST', '/zelv-core/api/v1/people/business/:id/enable-invoice', async (ctx, session) => {
    const business = ownBusiness(ctx, session);
    if (!business) return;
    const body = await readJson(ctx.request);
    const taxId = text(body.taxId);
    if (!cuitPattern.test(taxId)) return coreFailure(ctx, 400, 'taxId must be 11 digits', 'INVALID_INPUT');
    if (!text(body.password)) return coreFailure(ctx, 400, 'password is required', 'INVALID_INPUT');
    if (!taxConditions.has(body.taxCondition)) return coreFailure(ctx, 400, 'taxCondition is not valid', 'INVALID_INPUT');
    if (!body.address || typeof body.address !== 'object' || !text(body.address.street)) return coreFailure(ctx, 400, 'address is required', 'INVALID_INPUT');
    Object.assign(business, {
      taxId,
      taxCondition: body.taxCondition,
      address: { ...business.address, ...body.address },
      afipCertPath: `afip/${business.id}/certificado.crt`,
      afipKeyPath: `afip/${business.id}/clave-privada.key`,
    });
    const configs = business.business_configs?.length ? business.business_configs : [{}];
    configs[0] = { ...configs[0], hasElectronicBilling: true };
    business.business_configs = configs;
    sendJson(ctx.response, 200, { isFailure: false, data: { afipCertPath: business.afipCertPath, afipKeyPath: business.afipKeyPath } }, ctx.cors);
  });

  route('PUT', '/zelv-core/api/v1/people/business/:id/upsert-points-of-sale', async (ctx, session) => {
    const business = ownBusiness(ctx, session);
    if (!business) return;
    const { pointsOfSales } = await readJson(ctx.request);
    if (!Array.isArray(pointsOfSales) || !pointsOfSales.length) return coreFailure(ctx, 400, 'pointsOfSales is required', 'INVALID_INPUT');
    const shops = new Set(tables().inventory_warehouses.filter((row) => row.businessId === business.id && !row.deleted).map((row) => row.id));
    const numbers = pointsOfSales.map((entry) => entry?.pointOfSaleId);
    if (pointsOfSales.some((entry) => !shops.has(entry?.warehouseId))) return coreFailure(ctx, 400, 'Unknown shop', 'WAREHOUSE_NOT_FOUND');
    if (numbers.some((number) => !Number.isInteger(number) || number < 1 || number > 99999)) return coreFailure(ctx, 400, 'pointOfSaleId must be 1..99999', 'INVALID_INPUT');
    if (new Set(numbers).size !== numbers.length || new Set(pointsOfSales.map((entry) => entry.warehouseId)).size !== numbers.length) {
      return coreFailure(ctx, 400, 'Points of sale and shops must be unique', 'DUPLICATE_ITEM');
    }
    business.pointsOfSale = pointsOfSales.map(({ warehouseId, pointOfSaleId }) => ({ warehouseId, pointOfSaleId }));
    sendJson(ctx.response, 200, { isFailure: false, data: business.pointsOfSale }, ctx.cors);
  });

  route('POST', '/zelv-core/api/v1/invoices/process-invoices', async (ctx, session) => {
    const business = tables().people_business.find((row) => row.id === session.businessId);
    if (!business?.afipCertPath || !business.afipKeyPath) return sendJson(ctx.response, 200, { isFailure: true, errorCode: 'AFIP_NOT_CONFIGURED', message: 'Falta el certificado de AFIP' }, ctx.cors);
    const { orders } = await readJson(ctx.request);
    if (!Array.isArray(orders) || !orders.length) return coreFailure(ctx, 400, 'orders is required', 'INVALID_INPUT');
    const points = new Set((business.pointsOfSale ?? []).map((entry) => entry.warehouseId));
    const rows = orders.map((entry) => tables().orders_orders.find((row) => row.id === entry?.orderId && row.businessId === session.businessId));
    if (rows.some((row) => !row)) return coreFailure(ctx, 404, 'Order not found', 'ORDER_NOT_FOUND');
    if (rows.some((row) => row.invoicePath)) return sendJson(ctx.response, 200, { isFailure: true, errorCode: 'ORDER_ALREADY_INVOICED', message: 'La orden ya fue facturada' }, ctx.cors);
    if (rows.some((row) => !points.has(row.warehouseId))) return sendJson(ctx.response, 200, { isFailure: true, errorCode: 'POINT_OF_SALE_NOT_FOUND', message: 'El local no es punto de venta' }, ctx.cors);
    const invoicedAt = new Date().toISOString();
    rows.forEach((row, index) => {
      const invoicePath = `${ctx.origin}/zelv-core/api/v1/invoices/documents/${encodeURIComponent(row.id)}.pdf`;
      Object.assign(row, { invoicePath, invoicedAt, buyerTaxInfo: orders[index].buyerTaxInfo ?? row.buyerTaxInfo, updatedAt: invoicedAt });
      row.invoiceHistory = [...(row.invoiceHistory ?? []), { invoicePath, invoicedAt, creditNote: null }];
    });
    sendJson(ctx.response, 200, { isFailure: false, data: rows.map((row) => ({ orderId: row.id, invoicePath: row.invoicePath, invoicedAt })) }, ctx.cors);
  });

  openRoute('GET', '/zelv-core/api/v1/invoices/documents/:id.pdf', (ctx) => {
    const row = tables().orders_orders.find((entry) => entry.id === ctx.params.id && entry.invoicePath);
    if (!row) return notFound(ctx);
    const pdf = invoicePdf(row.id);
    ctx.response.writeHead(200, { ...ctx.cors, 'Content-Type': 'application/pdf', 'Content-Length': pdf.length });
    ctx.response.end(pdf);
  });
}
